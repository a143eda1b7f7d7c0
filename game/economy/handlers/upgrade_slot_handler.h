#pragma once

#include "game/economy/handlers/base_on_player_interactable_command.h"

namespace fb {

class BaseHqBuildingMono;
class HqBuildingVo;
class UpgradeSlotInteractable;
class IPlayerModel;
struct AnalyticsSignals;
struct CurrencyItemVo;
struct InteractionArgs;

/// Pays the carried tags into the building on whose pad the player stands still, and upgrades it once it holds the
/// price. After that he has to step onto a pad anew.
class HandleUpgradeSlotInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    void PayTowards(HqBuildingVo& building, const CurrencyItemVo& line);
    void Upgrade(const std::shared_ptr<HqBuildingVo>& building);
    InteractionArgs ReportOf(const HqBuildingVo& building) const;

    Inject<IPlayerModel> _playerModel{this};
    Inject<AnalyticsSignals> _analyticsSignals{this};
    Handle<BaseHqBuildingMono> _baseHqBuildingMono;
    /// The pad of that building he stands on.
    Handle<UpgradeSlotInteractable> _pad;
    float _lastTransactionTime = 0;
    float _lastUpgradeTime = 0;
};

}  // namespace fb
