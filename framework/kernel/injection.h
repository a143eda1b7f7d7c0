#pragma once

#include <memory>

#include "engine/core/lifetime.h"
#include "framework/kernel/binding_key.h"
#include "framework/kernel/values.h"

namespace fb {

class InjectionSlot;
class SceneObject;

/// The base of everything that has `Inject` or `Payload` members: commands, functions, models, mediators and views.
/// The injector fills the members in declaration order and then calls `PostConstruct`.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

protected:
    /// The first moment at which injected members can be used.
    virtual void PostConstruct() {}
    /// Runs on a singleton when the binder that made it drops its bindings.
    virtual void Deconstruct() {}

private:
    friend class InjectionSlot;
    friend class Injector;

    InjectionSlot* _firstSlot = nullptr;
    InjectionSlot** _endOfSlots = &_firstSlot;
};

/// A member that has registered itself with its owner, to be filled by the injector.
class InjectionSlot {
public:
    InjectionSlot(const InjectionSlot&) = delete;
    InjectionSlot& operator=(const InjectionSlot&) = delete;

protected:
    enum class Source { Binding, Payload };

    InjectionSlot(Injectable* owner, Source source, TypeKey type, BindingKey name);
    ~InjectionSlot();

    /// Throws if the member was never injected.
    void* Require() const { return _value ? _value.get() : ThrowNotInjected(); }

    std::shared_ptr<void> _value;

private:
    friend class Injector;

    [[noreturn]] void* ThrowNotInjected() const;

    InjectionSlot* _next = nullptr;
    Source _source;
    TypeKey _type;
    BindingKey _name;
};

/// A dependency, found by its type among the bindings: `Inject<IUpdateProvider> updateProvider{this};`.
/// `T` may be forward-declared.
template <class T>
class Inject : public InjectionSlot {
public:
    explicit Inject(Injectable* owner, BindingKey name = {})
        : InjectionSlot(owner, Source::Binding, kTypeKey<T>, name) {}

    T* operator->() const { return static_cast<T*>(Require()); }
    T& operator*() const { return *static_cast<T*>(Require()); }
    /// Null until injected.
    T* Get() const { return static_cast<T*>(_value.get()); }
    std::shared_ptr<T> Shared() const { return std::static_pointer_cast<T>(_value); }
    explicit operator bool() const { return _value != nullptr; }
};

/// One value of the signal that runs a command, found by its type exactly as the signal declares it:
/// `Payload<std::shared_ptr<UnitVo>> unit{this};`. It converts to the value, `*unit` is the value, and `unit->id`
/// reaches through a pointer or a handle. It stays valid for as long as the command lives.
template <class T>
class Payload : public InjectionSlot {
public:
    explicit Payload(Injectable* owner) : InjectionSlot(owner, Source::Payload, kTypeKey<T>, {}) {}

    const T& Get() const { return *static_cast<const T*>(Require()); }
    const T& operator*() const { return Get(); }
    operator const T&() const { return Get(); }
    explicit operator bool() const requires Nullable<T> { return static_cast<bool>(Get()); }

    decltype(auto) operator->() const {
        if constexpr (Nullable<T>) {
            return Get();
        } else {
            return &Get();
        }
    }
};

/// The root object of the context that does the injecting: `ContextView contextView{this};`. Null once it is destroyed.
class ContextView {
public:
    explicit ContextView(Injectable* owner) : _root(owner, ContextKeys::CONTEXT_VIEW) {}

    SceneObject* Get() const { return _root->Get(); }
    operator SceneObject*() const { return Get(); }
    SceneObject* operator->() const { return _root->operator->(); }

private:
    Inject<Handle<SceneObject>> _root;
};

}  // namespace fb
