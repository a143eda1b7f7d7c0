/*
 * Ties command bindings to signals. A new binding connects a listener to its signal, and a
 * dispatch then reaches `ReactTo` with the signal and its values. From there the base class runs
 * the commands, and calls back into `InvokeCommand` for each one it creates. The values are
 * checked against the signal's payload types before a command is made.
 */
#include "framework/commands/signal_command_binder.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/kernel/errors.h"

namespace fb {
namespace {

// Throws at the first fault, going through the types in payload order. For the types A, B, A the
// first two are looked up in `data`, and the third throws as a conflict.
void CheckPayload(std::span<const TypeKey> payloadTypes, const AnyValues& data, std::string_view command) {
    for (auto type = payloadTypes.begin(); type != payloadTypes.end(); ++type) {
        const std::string_view name = (*type)->fullName;
        // The search covers only the types before this one, so `find` returns `type` itself when
        // there is no earlier duplicate.
        if (std::find(payloadTypes.begin(), type, *type) != type) {
            throw SignalException(
                SignalExceptionType::COMMAND_VALUE_CONFLICT,
                fmt::format("SignalCommandBinder: You have attempted to map more than one value of type: {} in "
                            "Command: {}. Only the first value of a type will be injected. You may want to place your "
                            "values in a VO, instead.",
                            name, command));
        }
        const auto value = std::ranges::find(data, *type, &AnyValue::Type);
        if (value == data.end()) {
            throw SignalException(
                SignalExceptionType::COMMAND_VALUE_NOT_FOUND,
                fmt::format("Could not find an unused injectable value to inject in to Command: {} for Type: {}",
                            command, name));
        }
        if (value->IsNull()) {
            throw SignalException(
                SignalExceptionType::COMMAND_NULL_INJECTION,
                fmt::format("SignalCommandBinder attempted to bind a null value from a signal to Command: {} to "
                            "type: {}",
                            command, name));
        }
    }
}

}  // namespace

// Runs before the binding is stored, so a key that is not a signal throws and no such binding is
// kept. The connection is held in `binding.listener`.
void MVCSignalCommandBinder::ResolveBinding(CommandBinding& binding) {
    SignalBase* signal = binding.key.AsSignal();
    if (!signal) {
        throw BinderException(BinderExceptionType::KEY_IS_NOT_A_SIGNAL,
                              fmt::format("Commands are bound to signals, and {} is none", binding.key.ToString()));
    }
    binding.listener = signal->plainListeners.Connect(
        this, [this](SignalBase& trigger, const AnyValues& data) { ReactTo(trigger, data); });
}

MVCCommandBinder::CommandPtr MVCSignalCommandBinder::InvokeCommand(const BindingPtr& binding, const AnyValues& data,
                                                                   int depth, const AnyValues& sequenceData) {
    // `AsSignal` is not tested for null because `ResolveBinding` has refused all other keys. In a
    // sequence the check is repeated at each depth, as every step comes through here.
    CommandPtr command = CreateCommandForSignal(*binding->commands[depth], data, *binding->key.AsSignal());
    TrackAndExecute(command, binding, depth, sequenceData);
    return command;
}

MVCCommandBinder::CommandPtr MVCSignalCommandBinder::CreateCommandForSignal(const InjectableClass& type,
                                                                            const AnyValues& data,
                                                                            const SignalBase& signal) {
    CheckPayload(signal.PayloadTypes(), data, type.type->fullName);
    return CreateCommand(type, data);
}

}  // namespace fb
