/*
 * Defines the base of commands that return a result, and lists their result and parameter types as
 * type keys for use at run time.
 */
#pragma once

#include <array>
#include <type_traits>

#include "framework/commands/command_body.h"
#include "framework/functions/function_binder.h"

namespace fb {

/// A command that answers its caller: made, injected and executed by `IMVCFunctionBinder::Run`, then dropped.
template <class Result, class... Params>
class MVCFunction : public IMVCCommandBody {
public:
    using FunctionBase = MVCFunction;

    virtual Result Execute(Params... params) = 0;

    bool IsGenericCommand() const { return false; }
    // The result comes first unless it is void: `MVCFunction<bool, const int&>` gives bool and
    // int, and `MVCFunction<void, int>` gives just int.
    std::span<const TypeKey> GetGenericArguments() const final {
        return std::span(kTypes).subspan(std::is_void_v<Result> ? 1 : 0);
    }

private:
    static constexpr std::array<TypeKey, 1 + sizeof...(Params)> kTypes{kTypeKey<Result>,
                                                                       kTypeKey<std::remove_cvref_t<Params>>...};
};

template <class... Params>
using MVCVoidFunction = MVCFunction<void, Params...>;

}  // namespace fb
