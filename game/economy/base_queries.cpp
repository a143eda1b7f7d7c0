/*
 * Answers small questions about the base and the player's progress from the models passed in,
 * keeping no state of its own.
 */
#include "game/economy/base_queries.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"

namespace fb {

void ThrowMissingBuilding(BuildingType type) {
    throw std::runtime_error(fmt::format("The base has no {}", EnumName(type)));
}

bool IsStackFull(const IUnitStackModel& stacks, const UnitStackingHqBuildingMono* stack) {
    if (!stack) return false;
    const auto* units = stacks.GetAllUnitsIn(stack->unitStackBuildingVo->id);
    // A building without a unit list counts as not full. `ssize` keeps the comparison signed.
    return units && std::ssize(*units) >= UnitStackBuildingExt::GetMaxUnitCount(*stack);
}

std::optional<WeaponType> WeaponOfAmmoLevel(int level) {
    // The order matters, as level 1 is the first entry: level 3 reads index 2, `FLAMETHROWER`,
    // while 0 and 5 give no weapon.
    constexpr std::array kWeapons{WeaponType::AK, WeaponType::SHOTGUN, WeaponType::FLAMETHROWER, WeaponType::BAZOOKA};
    if (level < 1 || level > std::ssize(kWeapons)) return std::nullopt;
    return kWeapons[level - 1];
}

const LevelVo& CurrentLevel(const ILevelConfigDataModel& levels, const IPlayerModel& player) {
    return levels.GetLevelCycled(player.currentLevelIndex());
}

}  // namespace fb
