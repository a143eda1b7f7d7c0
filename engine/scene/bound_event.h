#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"

namespace fb {

/// What `ListMethods` is handed.
class Methods {
public:
    template <class T, class Result, class Declarer>
    Methods& operator()(std::string_view name, T* self, Result (Declarer::*method)()) {
        if (name == _wanted) _found = [=] { (self->*method)(); };
        return *this;
    }

private:
    friend class BoundEvent;

    explicit Methods(std::string_view wanted) : _wanted(wanted) {}

    std::string_view _wanted;
    std::function<void()> _found;
};

/// A second base for a component whose methods data can name:
///     void ListMethods(Methods& methods) override { methods("OnChargeClick", this, &ChargeView::OnChargeClick); }
class MethodSource {
public:
    virtual ~MethodSource() = default;
    virtual void ListMethods(Methods& methods) = 0;
};

/// An event that can also be a field. Its data is one call or a list of them: "Method" goes to the nearest
/// `MethodSource` that has it, on the same object or above; "Path/To/Object:Method" starts looking from that object.
/// These calls come before the listeners added in code, and `Clear` leaves them.
class BoundEvent : public Event<> {
public:
    void operator()() const;

private:
    friend struct FieldCodec<BoundEvent>;

    struct NamedCall {
        Handle<MethodSource> target;
        std::string method;
    };

    static std::function<void()> Find(MethodSource& target, std::string_view method);
    static NamedCall Resolve(const DataCursor& at);

    std::vector<NamedCall> _calls;
};

template <>
struct FieldCodec<BoundEvent> {
    static void Read(const DataCursor& at, BoundEvent& event);
    static void Copy(const BoundEvent& from, BoundEvent& to, const Remap& remap);
};

}  // namespace fb
