/*
 * Turns the type tags of stored values into readable text, for error messages and payload
 * descriptions.
 */
#include "framework/kernel/values.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fb {
namespace {

// An empty value has a null type, so it must be tested before the name is read.
std::string_view TypeNameOf(const AnyValue& value) { return value.IsEmpty() ? "nothing" : value.Type()->fullName; }

}  // namespace

void AnyValue::ThrowNotA(TypeKey wanted) const {
    throw std::invalid_argument(fmt::format("Cannot read {} as {}", TypeNameOf(*this), wanted->fullName));
}

std::string Describe(const AnyValues& values) {
    std::vector<std::string_view> names;
    for (const AnyValue& value : values) names.push_back(TypeNameOf(value));
    return fmt::format("({})", fmt::join(names, ", "));
}

}  // namespace fb
