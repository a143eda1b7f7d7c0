#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/enums/unit_enums.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/rules/building_rules.h"

// What many rules ask about the base. A building type stands for the first building of that type.

namespace fb {

class ILevelConfigDataModel;
class IPlayerModel;
class IUnitStackModel;
class UnitStackingHqBuildingMono;
struct LevelVo;

/// Null when the building, its object or the component is missing.
template <class Mono>
Mono* FindHqComponent(const IRuntimeHqModel& hq, BuildingType type) {
    return BuildingVoExt::TryToGetSceneObjectRefComponent<Mono>(hq.GetBuildingByType(type));
}

/// The components of all buildings whose type passes the test, in the base's order.
template <class Mono, class TypeTest>
std::vector<Handle<Mono>> FindHqComponents(IRuntimeHqModel& hq, TypeTest isWanted) {
    std::vector<Handle<Mono>> found;
    for (const auto& building : hq.AllHqBuildings()) {
        if (!isWanted(building->buildingType)) continue;
        if (Mono* mono = BuildingVoExt::TryToGetSceneObjectRefComponent<Mono>(building)) found.emplace_back(mono);
    }
    return found;
}

[[noreturn]] void ThrowMissingBuilding(BuildingType type);

/// For the buildings that every base has. Throws when it is missing, or its record is no `Record`.
template <class Record = HqBuildingVo>
std::shared_ptr<Record> RequireBuilding(const IRuntimeHqModel& hq, BuildingType type) {
    auto building = hq.GetBuildingByType<Record>(type);
    if (!building) ThrowMissingBuilding(type);
    return building;
}

/// A missing stack is never full.
bool IsStackFull(const IUnitStackModel& stacks, const UnitStackingHqBuildingMono* stack);

/// What the ammo building hands out at that level; nothing before it is built or beyond its weapons.
std::optional<WeaponType> WeaponOfAmmoLevel(int level);

const LevelVo& CurrentLevel(const ILevelConfigDataModel& levels, const IPlayerModel& player);

}  // namespace fb
