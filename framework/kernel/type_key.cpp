/*
 * Shortens a type's full name by cutting its namespaces.
 */
#include "framework/kernel/type_key.h"

namespace fb {

std::string_view TypeRecord::SimpleName() const {
    // The search stops at the first '<', so "fb::Signal<fb::Thing>" becomes "Signal<fb::Thing>".
    const auto separator = fullName.substr(0, fullName.find('<')).rfind("::");
    return separator == std::string_view::npos ? fullName : fullName.substr(separator + 2);
}

}  // namespace fb
