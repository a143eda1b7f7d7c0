/*
 * Each owner gets a slot in a shared table and the generation number current there; ending its
 * life raises that number, so every LifeId copied earlier stops matching.
 */
#include "engine/core/lifetime.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace fb {

Owner::Owner() {
    if (LifeId::_freeSlots.empty()) {
        _life._slot = static_cast<uint32_t>(LifeId::_generations.size());
        // Generations start at 1 because 0 marks a LifeId that names no life.
        LifeId::_generations.push_back(1);
    } else {
        _life._slot = LifeId::_freeSlots.back();
        LifeId::_freeSlots.pop_back();
    }
    _life._generation = LifeId::_generations[_life._slot];
}

Owner::~Owner() { EndLife(); }

void Owner::EndLife() {
    // After an early EndLife the destructor's call stops here; otherwise the slot would be freed
    // twice and two owners could share it.
    if (!_life.IsAlive()) return;
    // A slot that has used up its generations is retired.
    if (++LifeId::_generations[_life._slot] != 0) LifeId::_freeSlots.push_back(_life._slot);
}

void ThrowNullHandle(const std::type_info& pointerType) {
    throw std::logic_error("Followed a null or destroyed " + TypeName(pointerType));
}

}  // namespace fb
