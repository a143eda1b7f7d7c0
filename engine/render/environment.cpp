/*
 * Names the atmosphere's values for the field system, and keeps enabled environments in the render
 * system's list in the order they were enabled.
 */
#include "engine/render/environment.h"

#include "engine/core/fields.h"
#include "engine/render/render_system.h"

namespace fb {

void Environment::ListFields(Fields& fields) {
    fields("sunDirection", sunDirection)("sunColor", sunColor)("skyColor", skyColor)("bounceColor", bounceColor);
    fields("groundColor", groundColor)("clearColor", clearColor);
}

void Environment::OnEnable() { RenderSystem::Get()._atmospheres.push_back(this); }

// Erasing by value works from any position and keeps the order of the rest.
void Environment::OnDisable() { std::erase(RenderSystem::Get()._atmospheres, this); }

}  // namespace fb
