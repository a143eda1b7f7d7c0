/*
 * Turns asset data into object trees that serve as templates, and keeps the loaded ones by path.
 * For each node `Expand` rewrites the data, then `Fill` makes the object and attaches its
 * components without running hooks. Their fields are read once the whole tree stands, with
 * references looked up by name, starting from the component's own object.
 */
#include "engine/scene/templates.h"

#include <deque>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

/// The keys of one node.
struct Node {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    bool active = true;
    std::string layer;
    Data components = Data::Map();
    Data children = Data::Map();

    void ListFields(Fields& fields) {
        fields("position", position)("rotation", rotation)("scale", scale)("active", active)("layer", layer);
        fields("components", components)("children", children);
    }
};

/// Turns the children named "A/B" into children of "A".
Data NestPaths(const DataCursor& children) {
    // Only the first slash splits: "A/B/C" becomes a child "B/C" of "A", which is split in turn
    // when `Fill` expands "A". Entries for "A" and "A/B" end up in the same node.
    Data nested = Data::Map();
    for (const auto& [path, child] : children.Expect(Data::Kind::Map).Entries()) {
        const size_t slash = path.find('/');
        if (slash == std::string::npos)
            nested[path].Overlay(child);
        else
            nested[path.substr(0, slash)]["children"][path.substr(slash + 1)].Overlay(child);
    }
    return nested;
}

SceneObject* Follow(SceneObject* from, std::string_view path) {
    if (path == ".") return from;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // ".." alone is the parent, and "../Gun" goes on from there. At the root both give null.
    if (first == "..") return from->Parent() && !rest.empty() ? Follow(from->Parent(), rest) : from->Parent();

    // Looks below the start first, then below each ancestor in turn, so the closest scope wins.
    // The root's own name is never matched, because the search covers descendants only. Once the
    // first name is found, a failure further along the path does not try another match.
    for (const SceneObject* scope = from; scope; scope = scope->Parent())
        if (SceneObject* found = scope->FindDescendant(first)) return rest.empty() ? found : Follow(found, rest);
    return nullptr;
}

// The object itself is offered first and then its components in order, so one path can serve a
// reference to either. Null means that the path led nowhere or that nothing there was accepted.
Owner* Resolve(SceneObject* from, std::string_view path, bool (*accepts)(Owner*)) {
    SceneObject* object = Follow(from, path);
    if (!object || accepts(object)) return object;
    for (const auto& component : object->Components())
        if (accepts(component.get())) return component.get();
    return nullptr;
}

}  // namespace

/// Makes all objects and components first and reads their fields afterwards, so that references can point anywhere.
class Templates::Builder {
public:
    SceneObject* Build(std::string name, const Data& node) {
        SceneObject* root = _world.MakeObject(std::move(name), nullptr, &_world._dormant);
        try {
            Fill(*root, node);
            for (const Unread& unread : _unread) ReadFields(unread);
        } catch (...) {
            // Removes the half-built tree before the error goes on to the caller.
            _world.DestroyNow({root});
            throw;
        }
        return root;
    }

private:
    struct Unread {
        Component* component;
        std::string label;
        Data fields;
    };

    static Data Expand(const DataCursor& at) {
        Data own = at.Expect(Data::Kind::Map);
        Data expanded = Data::Map();
        for (const auto& [key, expander] : Get()._expanders) {
            const Data* value = at.data.Find(key);
            if (value && !value->IsNull()) expanded.Overlay(expander(DataCursor(*value, at, key)));
            // Erased even when the value is null, so that the key never reaches `Node`.
            own.Erase(key);
        }
        if (Data* children = own.Find("children")) *children = NestPaths(DataCursor(*children, at, "children"));
        // The node's own keys are laid on last and so win over what the expanders produced.
        expanded.Overlay(own);
        return expanded;
    }

    void Fill(SceneObject& object, const Data& data) {
        const std::string path = object.Path();
        const Node node = FromData<Node>(Expand(DataCursor(data, path)), path);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        object.SetLayer(node.layer);
        // Set directly, since `SetActive` would refresh activity before the fields are read.
        object._isActive = node.active;

        for (const auto& [key, fields] : DataCursor(node.components, path).Expect(Data::Kind::Map).Entries()) {
            // A null value leaves the component out.
            if (fields.IsNull()) continue;
            const std::string label = fmt::format("{}.{}", path, key);
            // The part from "#" on only keeps keys apart: "Door#2" looks up the type "Door", which
            // lets one object carry several components of a type. Without a "#" the whole key is
            // the type.
            const auto* type = _world.Types().Find(key.substr(0, key.find('#')));
            if (!type) DataCursor(fields, label).Fail("unknown component");
            _unread.push_back({object.Attach(type->make()), label, fields});
        }
        for (const auto& [name, child] : node.children.Entries())
            if (!child.IsNull()) Fill(*_world.MakeObject(name, &object, nullptr), child);
    }

    static void ReadFields(const Unread& unread) {
        Component& component = *unread.component;
        const DataCursor::Resolver resolver = std::bind_front(Resolve, component.Object());
        DataCursor at(unread.fields, unread.label);
        // The cursor holds only a pointer, so the resolver has to live until `Read` returns.
        at.resolver = &resolver;
        Fields::Of(component)("enabled", component._isEnabled).Read(at);
    }

    World& _world = World::Get();
    std::deque<Unread> _unread;
};

SceneObject* Templates::Load(std::string_view path) {
    Handle<SceneObject>& loaded = Get()._loaded[std::string(path)];
    // "Scenes/Arena" gives the name "Arena". Without a slash, `rfind` returns `npos`, adding 1
    // wraps to 0, and the whole path is the name. If `Build` throws, the handle stays empty and
    // the next call tries again.
    if (!loaded) loaded = Build(std::string(path.substr(path.rfind('/') + 1)), Assets::Load(path));
    return loaded;
}

SceneObject* Templates::Build(std::string name, const Data& node) { return Builder().Build(std::move(name), node); }

void Templates::AddExpander(std::string key, Expander expander) {
    Get()._expanders[std::move(key)] = std::move(expander);
}

TemplateLoad::TemplateLoad(std::string path) : _path(std::move(path)), _startFrame(Time::Frame()) {}

// Says only that a later frame has begun. The template itself is loaded in `Result`, which gives
// null for an asset that does not exist.
bool TemplateLoad::IsDone() const { return Time::Frame() > _startFrame; }

SceneObject* TemplateLoad::Result() const { return Assets::Exists(_path) ? Templates::Load(_path) : nullptr; }

// Checks that the asset exists but does not build it, so a template can refer to itself without
// endless loading. A null value reads as an empty path.
void FieldCodec<TemplateRef>::Read(const DataCursor& at, TemplateRef& reference) {
    reference.path = at.data.IsNull() ? "" : at.Text();
    if (reference && !Assets::Exists(reference.path))
        at.Fail(fmt::format("there is no template \"{}\"", reference.path));
}

}  // namespace fb
