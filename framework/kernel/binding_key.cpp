/*
 * Reduces texts, types, signals and enumerators to a kind and a number, so that keys compare and
 * hash without looking at what they stand for.
 */
#include "framework/kernel/binding_key.h"

#include <fmt/format.h>

#include <set>

namespace fb {
namespace {

std::int64_t AddressOf(const void* object) { return reinterpret_cast<std::intptr_t>(object); }

template <class T>
T* ObjectAt(std::int64_t address) {
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(address));
}

/// Equal texts share one address, which keeps keys two words long.
const std::string& Intern(std::string_view text) {
    // Elements of a set do not move and none is erased here, so an interned address stays valid
    // while the set exists.
    static std::set<std::string, std::less<>> texts;
    return *texts.emplace(text).first;
}

}  // namespace

BindingKey::BindingKey(std::string_view text) : _kind(kTypeKey<std::string>), _number(AddressOf(&Intern(text))) {}

BindingKey::BindingKey(TypeKey type) : _kind(kTypeKey<TypeRecord>), _number(AddressOf(type)) {}

BindingKey::BindingKey(SignalBase& signal) : _kind(kTypeKey<SignalBase>), _number(AddressOf(&signal)) {}

SignalBase* BindingKey::AsSignal() const {
    // The kind is checked before the number is read as an address, since for an enumerator it is a
    // plain value.
    return _kind == kTypeKey<SignalBase> ? ObjectAt<SignalBase>(_number) : nullptr;
}

TypeKey BindingKey::AsType() const {
    return _kind == kTypeKey<TypeRecord> ? ObjectAt<const TypeRecord>(_number) : nullptr;
}

std::string BindingKey::ToString() const {
    // This test has to come first, because the last line reads through `_kind`, which is null for
    // an empty key.
    if (IsNone()) return "none";
    if (AsSignal()) return "a signal";
    if (const TypeKey type = AsType()) return std::string(type->fullName);
    if (_kind == kTypeKey<std::string>) return *ObjectAt<const std::string>(_number);
    return fmt::format("{}({})", _kind->SimpleName(), _number);
}

std::size_t BindingKey::Hash::operator()(const BindingKey& key) const {
    return static_cast<std::size_t>(AddressOf(key._kind)) * 31 + static_cast<std::size_t>(key._number);
}

}  // namespace fb
