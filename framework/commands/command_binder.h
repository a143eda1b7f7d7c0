#pragma once

#include <memory>
#include <utility>

#include "framework/commands/command_binding.h"
#include "framework/kernel/injection_binder.h"
#include "framework/kernel/signal.h"

namespace fb {

class IMVCCommandBody;

/// Runs the commands of one context: those bound to a trigger when it fires, and any other on request.
class IMVCCommandBinder {
public:
    virtual ~IMVCCommandBinder() = default;

    /// Creates, injects and executes a command now, outside any binding: `RunCommand<UpgradeCommand>(building, true)`.
    /// Once the context has been removed this logs a warning and does nothing.
    template <class Command, class... Params>
    void RunCommand(Params&&... params) {
        if (const auto command = CreateUnbound(kInjectableClass<Command>))
            static_cast<typename Command::CommandBase&>(*command).Execute(std::forward<Params>(params)...);
    }

    /// A trigger is bound once in a context; a second time throws a `BinderException`.
    virtual CommandBinding& Bind(BindingKey trigger) = 0;
    /// Null when there is none.
    virtual CommandBinding* GetBinding(BindingKey trigger) const = 0;
    virtual void Unbind(BindingKey trigger) = 0;
    virtual void UnbindAll() = 0;

    /// The same by type. A signal class stands for the context's singleton of it, which is bound if need be.
    template <class T>
    CommandBinding& Bind() {
        return Bind(TriggerOf<T>());
    }
    template <class T>
    CommandBinding* GetBinding() {
        return GetBinding(TriggerOf<T>());
    }
    template <class T>
    void Unbind() {
        Unbind(TriggerOf<T>());
    }

    template <class T>
    BindingKey TriggerOf() {
        if constexpr (std::is_base_of_v<SignalBase, T>) {
            if (!Injections().GetBinding<T>()) Injections().Bind<T>().template To<T>().ToSingleton();
            return *Injections().GetInstance<T>();
        } else {
            return kTypeKey<T>;
        }
    }

    /// Runs the trigger's commands. `data` is their payload, `sequenceData` the arguments of a command that takes any.
    virtual void ReactTo(BindingKey trigger, const AnyValues& data, const AnyValues& sequenceData = {}) = 0;
    /// Ends every running sequence of a trigger.
    virtual void Stop(BindingKey trigger) = 0;
    /// The context is being removed: nothing is triggered any more, and the waiting commands are dropped.
    virtual void OnRemove() = 0;

    // The commands' side.

    virtual void ReleaseCommand(IMVCCommand& command, const AnyValues& sequenceData) = 0;
    virtual void Jump(IMVCCommand& command, TypeKey target, const AnyValues& sequenceData) = 0;
    virtual void JumpBack(IMVCCommand& command, TypeKey target, const AnyValues& sequenceData) = 0;
    /// Ends the sequence that the command runs in, if any.
    virtual void Stop(IMVCCommandBody& command) = 0;
    /// Keeps the command alive for as long as it is retained or listening.
    virtual void Hold(IMVCCommand& command) = 0;

protected:
    /// Null once the context has been removed.
    virtual std::shared_ptr<IMVCCommand> CreateUnbound(const InjectableClass& command) = 0;
    virtual InjectionBinder& Injections() const = 0;
};

}  // namespace fb
