#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "framework/commands/command_body.h"
#include "framework/kernel/listening.h"

namespace fb {

/// The part of `MVCCommand` that does not depend on its arguments.
///
/// A command lives while it executes, while it is retained, while a connection made with `Listen` lasts, and while a
/// routine, tween or delayed call that it owns is pending. Removing its context ends the middle two.
class IMVCCommand : public Listening<IMVCCommandBody> {
public:
    IMVCCommand();
    ~IMVCCommand() override;

    /// The command goes on after `Execute`, and its sequence waits, until `Release`.
    void Retain() override;
    /// Ends the command's `Listen` connections. The rest of its sequence runs inside this call, and `sequenceData` is
    /// the arguments of the next command, if that takes any.
    void Release(const AnyValues& sequenceData = {}) override;

    /// Releases, and the sequence goes on at a later command.
    template <class Command>
    void Jump(const AnyValues& sequenceData = {}) {
        Finish();
        if (commandBinder) commandBinder->Jump(*this, kTypeKey<Command>, sequenceData);
    }
    /// Releases, and the sequence goes on at an earlier command.
    template <class Command>
    void JumpBack(const AnyValues& sequenceData = {}) {
        Finish();
        if (commandBinder) commandBinder->JumpBack(*this, kTypeKey<Command>, sequenceData);
    }

    bool IsGenericCommand() const { return !GetGenericArguments().empty(); }
    /// Calls `Execute`. A command without arguments ignores the list; for any other it has to match, or a
    /// `CommandException` is thrown.
    void ExecuteWith(const AnyValues& arguments);

protected:
    void KeepConnection(Connection connection) override;

private:
    virtual void ExecuteChecked(const AnyValues& arguments) = 0;
    void Finish();
};

/// One rule of the game, made for one run. `MVCCommand<>` can be bound to a signal, whose values it takes as `Payload`
/// members. `MVCCommand<Args...>` takes arguments, from `RunCommand`. See docs/commands.md.
template <class... Args>
class MVCCommand : public IMVCCommand {
public:
    using CommandBase = MVCCommand;
    static constexpr std::array<TypeKey, sizeof...(Args)> kArgumentTypes{kTypeKey<std::remove_cvref_t<Args>>...};

    virtual void Execute(Args... args) = 0;

    std::span<const TypeKey> GetGenericArguments() const final { return kArgumentTypes; }

private:
    void ExecuteChecked(const AnyValues& arguments) final {
        [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            Execute(arguments[kIndex].template As<std::remove_cvref_t<Args>>()...);
        }
        (std::index_sequence_for<Args...>());
    }
};

}  // namespace fb
