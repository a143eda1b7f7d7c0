#pragma once

#include "game/presentation/screens/special_item_progress_view.h"

namespace fb {

class AirportHqBuildingVo;
class BaseMount;
struct GameplaySignals;
class HqBuildingVo;
class IPlayerModel;
class IRuntimeHqModel;
struct ModelSignals;
struct MountSignals;
class NukeBuildingVo;

/// Shows the special items that the base has, hides them while they would be in the way, and passes their clicks on.
class SpecialItemProgressScreensMediator : public BaseMVCScreenMediator<SpecialItemProgressScreensView> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<MountSignals> _mountSignals{this};
    std::shared_ptr<AirportHqBuildingVo> _airportHqBuildingVo;
    std::shared_ptr<NukeBuildingVo> _nukeBuildingVo;

    void OnRegister() override;
    void OnLateUpdate() override;
    void ConnectClicks();
    void ConnectVisibility();
    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    void UpdateDropBox(const HqBuildingVo* tent);
    void OnMountChanged(const BaseMount* mount, bool isRidden);
};

}  // namespace fb
