/*
 * Gives each area of the framework its own exception class, made from one template and an enum of
 * faults. The classes are unrelated to each other, so a handler for `PoolException` does not catch
 * a `BinderException`, but `std::logic_error` catches them all.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace fb {

/// A fault in the wiring: a message, and a `type` that says which fault it is.
template <class Type>
class KernelException : public std::logic_error {
public:
    KernelException(Type type, const std::string& message) : std::logic_error(message), type(type) {}

    Type type;
};

enum class BinderExceptionType { CONFLICT_IN_BINDER = 0, RUNTIME_NULL_VALUE = 1, KEY_IS_NOT_A_SIGNAL = 2 };
using BinderException = KernelException<BinderExceptionType>;

enum class InjectionExceptionType {
    CIRCULAR_DEPENDENCY = 0,
    MISSING_BINDING = 1,
    // Thrown when a member is reached through its slot while that slot is still empty.
    NOT_INJECTED = 2,
    NO_VALUE = 3,
    // Thrown by the namespace scan when the default named on an interface has no bind function.
    DEFAULT_TYPE_DOES_NOT_IMPLEMENT_INTERFACE = 14,
    // The opposite direction: the class names an interface that it does not implement.
    TYPE_DOES_NOT_IMPLEMENT_DEFAULT_INTERFACE = 15,
    // Thrown when a scan starts while the binder's `Assembly` is null, as it is before injection.
    UNINITIALIZED_ASSEMBLY = 16,
};
using InjectionException = KernelException<InjectionExceptionType>;

enum class ContextExceptionType { NO_MEDIATION_BINDER = 1 };
using ContextException = KernelException<ContextExceptionType>;

enum class CommandExceptionType { BAD_CONSTRUCTOR = 1, PARAMETER_COUNT = 2, PARAMETER_TYPE = 3 };
using CommandException = KernelException<CommandExceptionType>;

enum class SignalExceptionType { COMMAND_VALUE_CONFLICT = 0, COMMAND_VALUE_NOT_FOUND = 1, COMMAND_NULL_INJECTION = 2 };
using SignalException = KernelException<SignalExceptionType>;

enum class MediationExceptionType { MEDIATOR_VIEW_STACK_OVERFLOW = 1, IMPLICIT_BINDING_TYPE_IS_NULL = 1 };
using MediationException = KernelException<MediationExceptionType>;

enum class PoolExceptionType { POOL_OVERFLOW = 0, TYPE_MISMATCH = 1, NO_INSTANCE_PROVIDER = 2 };
using PoolException = KernelException<PoolExceptionType>;

}  // namespace fb
