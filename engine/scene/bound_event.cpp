/*
 * Binds an event to methods that data names as text. Reading resolves each name to a component and
 * reports unknown ones at once; firing looks the method up again by its name.
 */
#include "engine/scene/bound_event.h"

#include "engine/scene/scene_object.h"

namespace fb {

void BoundEvent::operator()() const {
    // Calls whose target is gone are skipped, and the named calls run before the event's other
    // listeners.
    for (const NamedCall& call : _calls)
        if (call.target) Find(*call.target, call.method)();
    Event<>::operator()();
}

std::function<void()> BoundEvent::Find(MethodSource& target, std::string_view method) {
    Methods methods(method);
    target.ListMethods(methods);
    return methods._found;
}

BoundEvent::NamedCall BoundEvent::Resolve(const DataCursor& at) {
    const std::string& text = at.Text();
    const size_t colon = text.find(':');
    const bool hasPath = colon != std::string::npos;
    const std::string method = hasPath ? text.substr(colon + 1) : text;

    // "Door:Open" looks for `Open` from the object "Door"; without a colon the path is ".".
    const Data path = hasPath ? text.substr(0, colon) : ".";
    Handle<SceneObject> start;
    ReadField(DataCursor(path, at, "object"), start);
    // The nearest object upwards that has the method wins.
    for (const SceneObject* object = start; object; object = object->Parent()) {
        for (MethodSource* source : object->GetAll<MethodSource>())
            if (Find(*source, method)) return {source, method};
    }
    at.Fail("no component here or above has the method \"" + method + '"');
}

void FieldCodec<BoundEvent>::Read(const DataCursor& at, BoundEvent& event) {
    // Reading replaces earlier calls, and null leaves none.
    event._calls.clear();
    if (at.data.IsList()) {
        for (size_t i = 0; i < at.ListSize(); ++i) event._calls.push_back(BoundEvent::Resolve(at.Item(i)));
    } else if (!at.data.IsNull()) {
        event._calls.push_back(BoundEvent::Resolve(at));
    }
}

void FieldCodec<BoundEvent>::Copy(const BoundEvent& from, BoundEvent& to, const Remap& remap) {
    to._calls = from._calls;
    // Targets go through `remap`, so that a copy can call its own objects.
    for (size_t i = 0; i < to._calls.size(); ++i) CopyField(from._calls[i].target, to._calls[i].target, remap);
}

}  // namespace fb
