#pragma once

#include <optional>

#include "game/core/records/building_vo.h"
#include "game/core/records/headquarters_config_vo.h"

// A save holds copies of what the configuration gave when it was written: a building's tables, prices and waits. A
// later version may give other numbers, and the player keeps his progress under them: the restore takes today's.

namespace fb {

/// Gives the building the prices of its levels that the configuration holds, and the count of its levels.
void ApplyLevelPrices(HqBuildingVo& building, const std::vector<Price>* prices);

/// The building's highest level: the last that its prices, its unlock rule and its own tables all reach, and for one
/// whose level is the rank, the top rank. Nothing for a building that has none of them.
std::optional<int> TopLevelOf(const HqBuildingVo& building, const UnlockConfig& rule);

/// Brings a building of the save to today's configuration: its template's tables, its prices, a level at most its top
/// one and each remaining time at most its full wait. A building without a template of its kind stays as it is, for
/// the check of the saved records to reject.
void Rebalance(HqBuildingVo& saved);

}  // namespace fb
