/*
 * Makes compiler type names readable for messages and for the names in `TypeTable`.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace fb {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, so `free` must release it. It returns null on
    // failure, and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // Erases every occurrence, also inside template arguments.
    for (std::string_view prefix : {"fb::", "(anonymous namespace)::"})
        for (size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
    return name;
}

}  // namespace fb
