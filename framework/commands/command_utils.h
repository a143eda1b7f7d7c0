#pragma once

#include <memory>
#include <span>
#include <typeinfo>

#include "framework/commands/command.h"

namespace fb {

/// Executes commands that the caller has made itself, and answers questions about their argument types.
struct MVCCommandUtils {
    /// Does nothing for null.
    static void ExecuteCommand(IMVCCommand* command, const AnyValues& sequenceDataList = {}) {
        if (command) command->ExecuteWith(sequenceDataList);
    }

    template <class... Args>
    static void ExecuteCommand(MVCCommand<Args...>& command, std::type_identity_t<Args>... args) {
        command.Execute(args...);
    }

    /// Null stays null; an object of another type throws `std::bad_cast`.
    template <class TCast, class From>
    static std::shared_ptr<TCast> Cast(const std::shared_ptr<From>& object) {
        auto cast = std::dynamic_pointer_cast<TCast>(object);
        if (object && !cast) throw std::bad_cast();
        return cast;
    }

    template <class CurrentParameter, class CommandParameter>
    static constexpr bool IsCommandParameterValid() {
        return std::is_same_v<CurrentParameter, CommandParameter> ||
               std::is_base_of_v<CommandParameter, CurrentParameter>;
    }

    /// The argument types of the `MVCCommand` that `Command` derives from.
    template <class Command>
    static constexpr std::span<const TypeKey> GetCommandExecuteType() {
        return Command::CommandBase::kArgumentTypes;
    }
};

}  // namespace fb
