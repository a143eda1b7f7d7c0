#pragma once

#include <string_view>

namespace fb {

/// What the kernel knows about a type. There is one per type, so its address is the type's identity.
struct TypeRecord {
    std::string_view fullName;

    /// The name without its namespaces.
    std::string_view SimpleName() const;
};

/// Identifies a type. Unlike `typeid` it works for a forward-declared type and compares as a pointer.
using TypeKey = const TypeRecord*;

namespace detail {

template <class T>
consteval auto SpelledName() {
    const std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = fb::Thing]"
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
inline constexpr TypeRecord kTypeRecord{SpelledName<T>()};

}  // namespace detail

template <class T>
inline constexpr TypeKey kTypeKey = &detail::kTypeRecord<T>;

}  // namespace fb
