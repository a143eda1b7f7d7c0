#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/kernel/injector.h"

namespace fb {

/// How the instances of one binding are made, and under which types and name they are found.
struct InjectionBinding {
    /// An object, its address as each of the binding's `keys`, and its address as an `Injectable` if it is one.
    struct Instance {
        std::shared_ptr<void> object;
        std::vector<void*> asKey;
        Injectable* injectable = nullptr;
    };

    std::vector<TypeKey> keys;
    BindingKey name;
    Instance (*create)() = nullptr;
    Instance shared;  ///< The bound value, or the singleton once it has been made.
    bool isSingleton = false;
    bool isWeak = false;
    bool isCrossContext = false;
    bool isBeingCreated = false;
};

template <class... Keys>
class InjectionBindingBuilder;

/// Hands out instances by type.
class IInstanceProvider {
public:
    virtual ~IInstanceProvider() = default;

    virtual std::shared_ptr<void> GetInstance(TypeKey type, BindingKey name = {}) = 0;
};

/// Maps types to the objects that are injected for them. It looks among its own bindings first, then among those of
/// the cross-context binder that it shares with the other contexts.
class InjectionBinder : public IInstanceProvider {
public:
    InjectionBinder();
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;
    ~InjectionBinder() override;

    /// Starts a binding under one or more types: `Bind<IGameModel>().To<GameModel>().ToSingleton()`.
    /// Throws a `BinderException` if this binder has one already, unless that one is weak.
    template <class... Keys>
    InjectionBindingBuilder<Keys...> Bind(BindingKey name = {}) {
        return {*this, Add({kTypeKey<Keys>...}, name)};
    }

    /// Binds `TAbstract` as a cross-context singleton unless it is bound already, and returns its instance.
    template <class TAbstract, class TConcrete = TAbstract>
    std::shared_ptr<TAbstract> BindCrossContextSingletonSafely() {
        if (!GetBinding<TAbstract>()) Bind<TAbstract>().template To<TConcrete>().ToSingleton().CrossContext();
        return GetInstance<TAbstract>();
    }

    /// Null when there is none.
    template <class T>
    const InjectionBinding* GetBinding(BindingKey name = {}) const {
        return GetBinding(kTypeKey<T>, name);
    }
    const InjectionBinding* GetBinding(TypeKey type, BindingKey name = {}) const;

    /// Creates, injects and post-constructs the instance if need be. Throws an `InjectionException` when unbound.
    template <class T>
    std::shared_ptr<T> GetInstance(BindingKey name = {}) {
        return std::static_pointer_cast<T>(GetInstance(kTypeKey<T>, name));
    }
    std::shared_ptr<void> GetInstance(TypeKey type, BindingKey name = {}) override;
    /// The same, but null when unbound.
    std::shared_ptr<void> FindInstance(TypeKey type, BindingKey name = {});

    template <class T>
    void Unbind(BindingKey name = {}) {
        Unbind(kTypeKey<T>, name);
    }
    void Unbind(TypeKey type, BindingKey name = {});
    /// Drops this binder's own bindings, and calls `Deconstruct` on the singletons among them, last made first.
    void UnbindAll();

    const Injector injector{*this};
    std::shared_ptr<InjectionBinder> crossContextBinder;

private:
    template <class... Keys>
    friend class InjectionBindingBuilder;

    struct Address {
        TypeKey type;
        BindingKey name;
        bool operator==(const Address&) const = default;
    };
    struct AddressHash {
        std::size_t operator()(const Address& address) const;
    };

    std::shared_ptr<InjectionBinding> Add(std::initializer_list<TypeKey> keys, BindingKey name);
    /// Files `binding` under its keys, here or, if it is cross-context, in the shared binder.
    void Store(const std::shared_ptr<InjectionBinding>& binding);
    void MoveToCrossContext(const std::shared_ptr<InjectionBinding>& binding);
    const std::shared_ptr<InjectionBinding>* Find(const Address& address) const;
    InjectionBinding::Instance Create(InjectionBinding& binding, TypeKey type);

    std::unordered_map<Address, std::shared_ptr<InjectionBinding>, AddressHash> _bindings;
    std::vector<InjectionBinding::Instance> _singletons;  ///< Those of the local bindings, in the order made.
};

/// The steps that complete `InjectionBinder::Bind`.
template <class... Keys>
class InjectionBindingBuilder {
public:
    InjectionBindingBuilder(InjectionBinder& binder, std::shared_ptr<InjectionBinding> binding)
        : _binder(binder), _binding(std::move(binding)) {}

    /// Every request makes a new `TConcrete`, unless `ToSingleton` follows.
    template <class TConcrete>
    InjectionBindingBuilder& To() {
        _binding->create = [] { return InstanceOf(std::make_shared<TConcrete>()); };
        return *this;
    }

    /// Every request gets this object as it is: it is not injected.
    template <class TConcrete>
    InjectionBindingBuilder& ToValue(std::shared_ptr<TConcrete> value) {
        _binding->shared = InstanceOf(std::move(value));
        return *this;
    }

    InjectionBindingBuilder& ToSingleton() {
        _binding->isSingleton = true;
        return *this;
    }

    /// A later binding of the same type and name replaces this one.
    InjectionBindingBuilder& Weak() {
        _binding->isWeak = true;
        return *this;
    }

    /// Every context sees this binding, and it outlives the context that made it.
    InjectionBindingBuilder& CrossContext() {
        _binder.MoveToCrossContext(_binding);
        return *this;
    }

private:
    template <class TConcrete>
    static InjectionBinding::Instance InstanceOf(std::shared_ptr<TConcrete> object) {
        InjectionBinding::Instance instance{object, {static_cast<Keys*>(object.get())...}};
        if constexpr (std::is_base_of_v<Injectable, TConcrete>) instance.injectable = object.get();
        return instance;
    }

    InjectionBinder& _binder;
    std::shared_ptr<InjectionBinding> _binding;
};

}  // namespace fb
