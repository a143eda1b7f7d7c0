#include "game/core/flow/save_check.h"

#include <fmt/core.h>

#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/runtime_upgrade_model.h"
#include "game/core/rules/building_rules.h"

namespace fb {

void CheckLoadedRecordsCommand::Execute(const LevelVo& level) {
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        CheckAgainstTemplate(*unit, &UnitVo::unitType, "runtime_unit_model");
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        CheckAgainstTemplate<BuildingVo>(*building, &BuildingVo::buildingType, "runtime_hq_model");
    for (const auto& building : _runtimeBuildingModel->AllBuildings())
        CheckAgainstTemplate(*building, &BuildingVo::buildingType, "runtime_building_model");

    for (const BuildingType type : kBuildingsOfEveryBase)
        if (!_runtimeHqModel->GetBuildingByType(type))
            throw DataError(fmt::format("save.json: runtime_hq_model: the base has no {}", EnumName(type)));

    _runtimeHqModel->defaultHqBuildingsOffsetFromOrigin();
    _playerModel->currentMount();
    _runtimeUpgradeModel->currentUpgradeLevel();

    const int section = _runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    if (section < 0 || section >= std::ssize(level.sectionStartPositions))
        throw DataError(
            fmt::format("save.json: runtime_level_data.currentSectionIndex: the save is in section {}, which {} "
                        "does not have",
                        section, level.levelId));
}

template <class T, class Kind>
void CheckLoadedRecordsCommand::CheckAgainstTemplate(const T& record, Kind T::*kind, std::string_view key) const {
    const std::shared_ptr<const T> original = _entityDataModel->GetDataFor<T>(record.poolKey);
    if (!original || typeid(*original) != typeid(record) || (*original).*kind != record.*kind || !record.gameObjectRef)
        throw DataError(
            fmt::format("save.json: {}: the saved record \"{}\" is no {}", key, record.name, EnumName(record.poolKey)));
    if (original->team != record.team)
        throw DataError(
            fmt::format("save.json: {}: the saved record \"{}\" is on side {}, where every {} is on side {}", key,
                        record.name, record.team, EnumName(record.poolKey), original->team));
}

}  // namespace fb
