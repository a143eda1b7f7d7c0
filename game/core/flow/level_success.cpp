/*
 * Takes a finished level down in separate steps, each a command that works on injected models and
 * signals. Managers and screens are stopped, run-time data and pooled objects are cleared, and the
 * base is partly reset and saved so that the rest of it carries over. Some steps hold their
 * sequence for a frame through a shared base class. Advancing the level index ends with the signal
 * that the context is done, and the debug switch sets the indices so that this same advance lands
 * on the chosen level.
 */
#include "game/core/flow/level_success.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/pools/object_pool_model.h"
#include "framework/screens/screen_signals.h"
#include "framework/update/update_provider.h"
#include "framework/views/view.h"
#include "game/core/flow/level_building.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/saved_bounds.h"
#include "game/core/signals/game_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/screen_keys.h"
#include "services/hooks/commands.h"

namespace fb {

// Retain comes before the routine starts, so the sequence is already held when Execute returns.
// The Release in the routine is its counterpart, and without it the sequence would not go on.
void OneFrameCommand::ReleaseNextFrame() {
    Retain();
    _updateProvider->StartRoutine(this, WaitAndRelease());
}

Routine OneFrameCommand::WaitAndRelease() {
    co_await NextFrame{};
    Release();
}

void DisableAllManagersCommand::Execute() {
    const Handle<SceneObject> managers = _context->Find("Managers");
    Log::Info("<color=orange> Disabling Managers From Context {} </color>", _context->Name());
    for (const SceneObject* manager : managers->Children()) {
        MVCView* view = manager->Get<MVCView>();
        if (!view) continue;
        Log::Info("<color=yellow> Manager Found -> {} disabling </color>", manager->Name());
        view->SetEnabled(false);
    }
    for (const auto& [key, layer] : ScreenLayers::All()) ScreenSignalsExt::Clear(*_screenSignals, key);
    ReleaseNextFrame();
}

void ClearUICommand::Execute() {
    for (int layer = 0; layer < ScreenLayers::GetMaxLayerCount(); ++layer)
        _screenSignals->ClearLayerPanel.Dispatch(layer);
}

void ClearRunTimeDataModelsCommand::Execute() {
    _runtimeLevelDataModel->Clear();
    _playerModel->EmptyPurse();
    _playerModel->Save();  // Or the old tags would come back after a crash.
    _runtimeUnitModel->Clear();
    _unitStackModel->Clear();
    _runtimeBuildingModel->Clear();
    _poolModel->HideAll();
    EditionCommands::StopPower(*commandBinder);
    // Raised after all the clearing, so that a listener finds the models already emptied.
    OnClearRunTimeDataExecute();
}

void ResetHqBuildingsCommand::Execute() {
    const std::vector<BuildingPlacement>& placements = _runtimeHqModel->GetConfig();
    auto& buildings = _runtimeHqModel->AllHqBuildings();
    for (size_t i = 0; i < placements.size(); ++i) {
        if (!placements[i].resetValuesOnLevelSuccess) continue;
        // By name, since the save may come from another layout of the base.
        const auto building = std::ranges::find(buildings, placements[i].placementName, &HqBuildingVo::name);
        // A base without a building of this name is left as it is; nothing is added for the
        // placement.
        if (building == buildings.end()) continue;
        *building = EntityVoExt::ResetFromTemplateInstance(
            **building, _entityDataModel->GetDataFor<HqBuildingVo>(placements[i].buildingPoolKey));
        // The record has just been replaced by one made from its template, so the placement's own
        // settings have to be applied again. The index is the one in the configuration, which can
        // differ from the building's index in the base.
        ConfigureHqBuilding(**building, placements[i], i, *_hqPriceConfigModel);
    }
    _runtimeHqModel->Save();
}

// Changes single fields and leaves the rest of each record alone, unlike the full reset from a
// template. All four buildings have to be in the base, and the save comes last so that it holds
// every change.
void ResetHqBuildingsCustomOverrideCommand::Execute() {
    IRuntimeHqModel& base = *_runtimeHqModel;
    Required(base.GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING))->hasSetLevelInitialValues =
        false;
    Required(base.GetBuildingByType<NukeBuildingVo>(BuildingType::NUKE_BUILDING))->hasSetLevelInitialValues = false;
    for (const BuildingType type : {BuildingType::RANK_AREA, BuildingType::DISPENSER})
        Required(base.GetBuildingByType(type))->currencyVo->Clear();
    base.Save();
}

void LevelSuccessCommand::Execute() {
    // The last level repeats from there on: no save holds a level beyond it.
    _playerModel->SetLoadLevelIndex(std::min(_playerModel->loadLevelIndex() + 1, kLastLevelIndex));
    // Set before the signal, since the context is gone once that returns. With the marker left on,
    // the next start would take the won level for one still in progress.
    _playerModel->SetCurrentLevelHasSavedProgress(false);
    _gameSignals->OnContextDone.Dispatch();
}

void ClearPoolCommand::Execute() {
    _objectPoolModel->HideAll();
    ReleaseNextFrame();
}

void DebugSwitchLevelCommand::Execute() {
    const int level = _levelIndex;
    _playerModel->SetPlayerRankIndex(kUnknownRank);
    _playerModel->SetCurrentLevelIndex(level);
    _playerModel->SetLoadLevelIndex(level);
    commandBinder->RunCommand<ValidatePlayerLevelCommand>();

    // The level's success adds one to the index to load.
    _playerModel->SetPlayerRankIndex(kUnknownRank);
    // Choosing level 5 stores 3 as the current level and 4 as the one to load, which the win
    // raises to 5. Choosing level 0 stores -1 for both, where level - 2 would give -2.
    _playerModel->SetCurrentLevelIndex(level == 0 ? -1 : level - 2);
    _playerModel->SetLoadLevelIndex(level - 1);
    _gameModel->Status().Block();
    _levelSignals->LevelSuccess.Dispatch();
}

}  // namespace fb
