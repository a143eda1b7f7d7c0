#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/scene/scene_object.h"
#include "game/core/records/building_vo.h"
#include "game/core/records/headquarters_config_vo.h"

namespace fb {

/// The buildings that every base holds one of, hidden or not, from the first level on: much of the game finds them by
/// their type alone.
inline constexpr BuildingType kBuildingsOfEveryBase[] = {BuildingType::TENT,
                                                         BuildingType::DISPENSER,
                                                         BuildingType::CHARGE_AREA,
                                                         BuildingType::RANK_AREA,
                                                         BuildingType::AMMO_BUILDING,
                                                         BuildingType::NUKE_BUILDING,
                                                         BuildingType::AIRPORT_BUILDING,
                                                         BuildingType::STATUE_BUILDING,
                                                         BuildingType::MEDIC_TENT,
                                                         BuildingType::MOUNT_BUILDING,
                                                         BuildingType::SOLIDER_STACK,
                                                         BuildingType::TANK_STACK};

}  // namespace fb

/// The rules of the base's buildings: placing, progress and unlocking.
namespace fb::BuildingVoExt {

/// Takes the placement's pool key, its pose and a copy of its stats. The name stays.
void ApplyPlacementData(HqBuildingVo& building, const BuildingPlacement& placement);

bool HasValidData(const std::shared_ptr<const HqBuildingVo>& building, bool logError);
/// Whether the record exists and has a scene object.
bool HasValidDataForGameplay(const std::shared_ptr<const HqBuildingVo>& building, bool logError);

void LogMissingComponent(const HqBuildingVo& building, const std::type_info& type);

/// The `T` on the building's scene object; null when the record, its object or the component is missing.
template <class T>
T* HasValidDataForGameplay(const std::shared_ptr<const HqBuildingVo>& building, bool logError) {
    if (!HasValidDataForGameplay(building, logError)) return nullptr;
    T* component = building->gameObjectRef->Get<T>();
    if (!component && logError) LogMissingComponent(*building, typeid(T));
    return component;
}

/// The same, without any log.
template <class T>
T* TryToGetSceneObjectRefComponent(const std::shared_ptr<const HqBuildingVo>& building) {
    return HasValidDataForGameplay<T>(building, false);
}

/// What is left to pay of each line of the next level's price; negative when overpaid. Absent at the top level.
std::optional<Price> NextLevelRemainingCurrency(const HqBuildingVo& building);
/// 1 when every line of the next level's price is paid exactly; 0 at the top level.
float NextLevelProgressRatio(const HqBuildingVo& building);

/// Throws when the rule requires a building that the base does not have.
bool ShouldBeVisible(const HqBuildingVo& building, const UnlockConfig& rule,
                     std::span<const std::shared_ptr<HqBuildingVo>> allBuildings, int playerRank);
/// These two throw when the rule's table is not empty and yet has no entry for the building's level.
bool ShouldBeUnlocked(const HqBuildingVo& building, const UnlockConfig& rule, int currentPlayerRank);
bool ShouldUpgradeSlotsBeVisible(const HqBuildingVo& building, const UnlockConfig& rule, int currentPlayerLevel);

}  // namespace fb::BuildingVoExt
