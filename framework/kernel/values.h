#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/kernel/type_key.h"

namespace fb {

/// Pointers, shared pointers, handles and optionals: the values that can be null.
template <class T>
concept Nullable = std::is_pointer_v<T> || requires(const T& value) {
    value.operator->();
    static_cast<bool>(value);
};

/// One immutable value of any type, tagged with that type. Copies share it.
class AnyValue {
public:
    AnyValue() = default;
    template <class T>
    requires(!std::is_same_v<T, AnyValue>) AnyValue(T value) : _type(kTypeKey<T>) {
        if constexpr (Nullable<T>) _isNull = !value;
        _value = std::make_shared<T>(std::move(value));
    }
    AnyValue(const char* text) : AnyValue(std::string(text)) {}

    bool IsEmpty() const { return _type == nullptr; }
    /// Empty, or a pointer or handle that was null when it was stored.
    bool IsNull() const { return IsEmpty() || _isNull; }
    TypeKey Type() const { return _type; }
    const std::shared_ptr<const void>& Storage() const { return _value; }

    /// Null unless the value was stored as exactly a `T`.
    template <class T>
    const T* TryAs() const {
        return _type == kTypeKey<T> ? static_cast<const T*>(_value.get()) : nullptr;
    }

    /// Throws `std::invalid_argument` unless the value was stored as exactly a `T`.
    template <class T>
    const T& As() const {
        if (_type != kTypeKey<T>) ThrowNotA(kTypeKey<T>);
        return *static_cast<const T*>(_value.get());
    }

private:
    [[noreturn]] void ThrowNotA(TypeKey wanted) const;

    TypeKey _type = nullptr;
    std::shared_ptr<const void> _value;
    bool _isNull = false;
};

/// A signal's payload, or the arguments that one command of a sequence hands to the next.
using AnyValues = std::vector<AnyValue>;

/// The types of the values, as "(int, bool)".
std::string Describe(const AnyValues& values);

}  // namespace fb
