/*
 * Stands between the models and signals on one side and the visual manager's view on the other.
 * OnRegister makes the connections, OnLevelStart hands over the stackers that exist by then, and
 * the building handlers keep the view's set up to date afterwards.
 */
#pragma once

#include <memory>

#include "framework/views/mediator.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/stacks/currency_visual_manager_view.h"

namespace fb {

/// Tells the visual manager which stackers there are, and connects the tags on the ground to the signals.
class CurrencyVisualManagerMediator : public Mediator<CurrencyVisualManagerView> {
    Inject<LevelSignals> levelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnLevelStart();
    void LogBuildingsWithoutStacker();
    void OnNewBuildingAdded(std::shared_ptr<BuildingVo> building);
    // Takes the pointer by value, so the coroutine holds its own share and the building stays
    // alive over the frame it waits.
    Routine ServeNextFrame(std::shared_ptr<BuildingVo> building);
    void OnBuildingRemoved(std::shared_ptr<BuildingVo> building);
    void RemoveFromGround(Handle<StackableCurrency> tag);
};

}  // namespace fb
