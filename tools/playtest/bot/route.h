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

/// How far from what is solid a soldier on foot keeps his centre.
inline constexpr float kFootClearance = 0.7f;

/// The corners of a way around what is solid and, where it can, around the hazards. It ends at `to`, and is the
/// straight line when there is no way. The way keeps its centre `clearance` from what is solid.
std::vector<Vec3> PlanRoute(Vec3 from, Vec3 to, std::span<const Hazard> hazards, float clearance = kFootClearance);

}  // namespace fb
