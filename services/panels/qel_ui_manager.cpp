/*
 * Opens the coin offer and the plane shop, and holds the offer back during a cooldown.
 * `StartCountCoinRewardCD` closes the gate that `OpenCoinRewardPanel` checks, and `CoolDown` opens
 * it again at the end.
 */
#include "services/panels/qel_ui_manager.h"

#include "services/hooks/ads_manager.h"
#include "services/panels/revive_panel.h"
#include "services/panels/start_panel.h"
#include "services/panels/tag_reward_panels.h"
#include "services/shop/plane_upgrade_panel.h"

namespace fb {

void QelUIManager::OpenCoinRewardPanel(bool isYellow) {
    constexpr int kFirstLevelIndex = 2;

    // The question to the ads manager comes last, because a yes is reported.
    if (canOpenCoinRewardCDTime && !coinRewardPanel->isShowing && ZERodUvuvero::LevelIndex() >= kFirstLevelIndex &&
        !StartPanel::instance->IsShowing() &&
        ZERodUvuvero::isRewardedAvailableImmediately_event(ZERodUvuvero::coin_reward))
        coinRewardPanel->Show(isYellow);
}

void QelUIManager::OpenPlaneUpgradePanel() { planeUpgradePanel->Show(); }

void QelUIManager::StartCountCoinRewardCD() {
    // Two routines would count down the same member and reach zero too soon, so the old one is
    // stopped and the wait starts afresh.
    _cooldown.Stop();
    _cooldown = StartRoutine(CoolDown());
}

Routine QelUIManager::CoolDown() {
    canOpenCoinRewardCDTime = false;
    // A `coinRewardCDTime` of 3 waits three times one second; zero or less skips the loop and
    // reopens the offer without a wait.
    for (curCoinRewardCDTime = coinRewardCDTime; curCoinRewardCDTime > 0; --curCoinRewardCDTime) co_await Seconds{1};
    canOpenCoinRewardCDTime = true;
}

void QelUIManager::ListFields(Fields& fields) {
    fields("coinRewardPanel", coinRewardPanel)("planeUpgradePanel", planeUpgradePanel)("revivePanel", revivePanel);
}

}  // namespace fb
