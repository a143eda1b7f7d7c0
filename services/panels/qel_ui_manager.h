#pragma once

#include "engine/scene/component.h"

namespace fb {

class CoinRewardPanel;
class PlaneUpgradePanel;
class RevivePanel;

/// The hub of the edition's panels. It decides when the coin offer may open.
class QelUIManager : public Component {
public:
    static constexpr int coinRewardCDTime = 10;
    static inline Handle<QelUIManager> instance;

    Handle<CoinRewardPanel> coinRewardPanel;
    Handle<PlaneUpgradePanel> planeUpgradePanel;
    Handle<RevivePanel> revivePanel;
    /// Seconds left of the coin offer's cooldown.
    int curCoinRewardCDTime = coinRewardCDTime;
    bool canOpenCoinRewardCDTime = true;

    void OpenCoinRewardPanel(bool isYellow);
    void OpenPlaneUpgradePanel();

    /// Holds the coin offer back for the whole cooldown, from now.
    void StartCountCoinRewardCD();
    void OnStartGame() { StartCountCoinRewardCD(); }
    void OnInteractableExit() { StartCountCoinRewardCD(); }
    /// Holds the coin offer back until a cooldown ends, and starts none.
    void OnCloseCoinReward() { canOpenCoinRewardCDTime = false; }

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override { instance = this; }
    Routine CoolDown();

    RoutineHandle _cooldown;
};

}  // namespace fb
