#pragma once

#include <string>
#include <typeinfo>

namespace fb {

/// A type's name as the source spells it, without our namespace. For messages.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace fb
