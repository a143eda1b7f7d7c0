/*
 * Puts magnet pickups into the level's building model. When a magnet ends, the stop command raises
 * the stop event and runs the generator for the current level, which works out a position and
 * calls the spawn function.
 */
#include "services/power_ups/magnet_commands.h"

#include "framework/commands/command_binder.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "services/hooks/rewards.h"

namespace fb {

std::shared_ptr<BuildingVo> SpawnMagnetFunction::Execute(Vec3 position, int /*count*/) {
    const auto magnetTemplate = _entityDataModel->GetDataFor<MagnetBuildingVo>(PoolKey::Magnet);
    if (!magnetTemplate) return nullptr;
    // A clone is posed, so the template stays unchanged for the next spawn.
    const auto magnet = EntityVoExt::CloneNewInstance(magnetTemplate, "unassinged");
    magnet->cachedPosition = position;
    magnet->cachedRotation = kNoRotation;
    magnet->cachedScale = kOne;
    _runtimeBuildingModel->AddBuilding(magnet);
    return magnet;
}

void GenerateMagnetDataFromConfig::Execute(const LevelVo& level) {
    const Vec3 kFromSectionStart{0, 0, 5};
    const int section = _runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    // A section that starts at (0, 0, 40) gets its pickup at (0, 0, 45). The final 0 is the count,
    // which the spawn function ignores.
    _mvcFunctionBinder->Run<SpawnMagnetFunction>(level.sectionStartPositions.at(section) + kFromSectionStart, 0);
}

void MagnetStopCommand::Execute() {
    MagnetReward::OnMagnetStopExecute();
    commandBinder->RunCommand<GenerateMagnetDataFromConfig>(
        _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex()));
}

}  // namespace fb
