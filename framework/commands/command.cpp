/*
 * Couples a command's own state to its binder. Retaining, or keeping a connection, also asks the
 * binder to hold the command; releasing resets that state and then lets the binder go on with the
 * sequence. Without a binder only the command's own state changes.
 */
#include "framework/commands/command.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "framework/kernel/errors.h"

namespace fb {

IMVCCommand::IMVCCommand() = default;

IMVCCommand::~IMVCCommand() = default;

void IMVCCommand::Retain() {
    IMVCCommandBody::Retain();
    if (commandBinder) commandBinder->Hold(*this);
}

void IMVCCommand::Release(const AnyValues& sequenceData) {
    // This has to come first: the binder returns at once for a command that is still retained, so
    // the sequence would not go on.
    Finish();
    if (commandBinder) commandBinder->ReleaseCommand(*this, sequenceData);
}

void IMVCCommand::ExecuteWith(const AnyValues& arguments) {
    const std::span<const TypeKey> types = GetGenericArguments();
    if (!types.empty() && !std::ranges::equal(types, arguments, {}, {}, &AnyValue::Type)) {
        throw CommandException(types.size() == arguments.size() ? CommandExceptionType::PARAMETER_TYPE
                                                                : CommandExceptionType::PARAMETER_COUNT,
                               fmt::format("{} cannot execute with {}", TypeName(typeid(*this)), Describe(arguments)));
    }
    ExecuteChecked(arguments);
}

void IMVCCommand::KeepConnection(Connection connection) {
    Listening::KeepConnection(std::move(connection));
    if (commandBinder) commandBinder->Hold(*this);
}

void IMVCCommand::Finish() {
    IMVCCommandBody::Release();
    StopListening();
}

}  // namespace fb
