#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/kernel/type_key.h"

namespace fb {

class SignalBase;

/// What a binding is filed under or named by: nothing, an enumerator, a text, a type or a signal. Cheap to copy.
class BindingKey {
public:
    constexpr BindingKey() = default;
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr BindingKey(Enum value) : _kind(kTypeKey<Enum>), _number(static_cast<std::int64_t>(value)) {}
    BindingKey(std::string_view text);
    BindingKey(const char* text) : BindingKey(std::string_view(text)) {}
    BindingKey(TypeKey type);
    BindingKey(SignalBase& signal);

    bool IsNone() const { return _kind == nullptr; }
    /// Null unless the key is a signal.
    SignalBase* AsSignal() const;
    /// Null unless the key is a type.
    TypeKey AsType() const;
    std::string ToString() const;

    bool operator==(const BindingKey&) const = default;

    struct Hash {
        std::size_t operator()(const BindingKey& key) const;
    };

private:
    TypeKey _kind = nullptr;
    std::int64_t _number = 0;  ///< The enumerator, or the address of the signal, the type or the interned text.
};

/// Names of the bindings that every context makes for itself.
enum class ContextKeys { CONTEXT = 0, CONTEXT_VIEW = 1, CONTEXT_DISPATCHER = 2, CROSS_CONTEXT_DISPATCHER = 3 };

}  // namespace fb
