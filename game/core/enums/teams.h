#pragma once

namespace fb {

/// The values of a record's `team`.
inline constexpr int kPlayerTeam = 0;
inline constexpr int kEnemyTeam = 1;

}  // namespace fb
