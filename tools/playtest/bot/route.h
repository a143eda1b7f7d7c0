#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace fb {

/// A patch of ground that is better not crossed.
struct Hazard {
    Vec3 center;
    float radius;
};

/// The corners of a way around what is solid and, where it can, around the hazards. It ends at `to`, and is the
/// straight line when there is no way.
std::vector<Vec3> PlanRoute(Vec3 from, Vec3 to, std::span<const Hazard> hazards);

}  // namespace fb
