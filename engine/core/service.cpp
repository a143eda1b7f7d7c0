/*
 * Throws the error with which `Service::Get` answers while no instance exists.
 */
#include "engine/core/service.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace fb {

void ThrowNoService(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " is used while no engine runs");
}

}  // namespace fb
