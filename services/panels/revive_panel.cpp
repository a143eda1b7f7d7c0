/*
 * Holds a dead player's unit while he chooses, then dispatches one of two gameplay signals with
 * it: revived with power after a rewarded ad, or died. Show stops game time and Hide restarts it,
 * and every way out, the level's end included, goes through Hide.
 */
#include "services/panels/revive_panel.h"

#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "game/core/flow/level_success.h"
#include "game/core/signals/gameplay_signals.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"

namespace fb {

void RevivePanel::OnStart() {
    rvBtn->onClick.Add(this, &RevivePanel::ReviveForAd);
    cancelBtn->onClick.Add(this, &RevivePanel::GiveUp);
}

void RevivePanel::Show(std::shared_ptr<UnitVo> player) {
    unitVo = std::move(player);
    // The panel outlives the level, and the next one has a living player.
    _levelEnd = ClearRunTimeDataModelsCommand::OnClearRunTimeDataExecute.Connect(this, &RevivePanel::Hide);
    Time::SetScale(0);
    Object()->SetActive(true);
    ZERodUvuvero::instance->showOriginAds(ZERodUvuvero::kPanelPlace);
}

void RevivePanel::Hide() {
    _levelEnd = {};
    Time::SetScale(1);
    Object()->SetActive(false);
    ZERodUvuvero::hideOriginAds(ZERodUvuvero::kPanelPlace);
}

void RevivePanel::ReviveForAd() {
    ZERodUvuvero::showRewarded(ZERodUvuvero::revive, this, [this](bool isRewarded, bool) {
        // The ad may answer after the level's end has hidden the panel, and then no revive is
        // dispatched.
        if (!isRewarded || !Object()->IsActive()) return;
        DebugOptions::_gameplaySignals->OnPlayerRevivedWithPower.Dispatch(unitVo);
        Hide();
    });
}

void RevivePanel::GiveUp() {
    // Hiding comes first, so the listeners of the death run with time at scale 1.
    Hide();
    DebugOptions::_gameplaySignals->OnPlayerDied.Dispatch(unitVo);
}

void RevivePanel::ListFields(Fields& fields) { fields("rvBtn", rvBtn)("cancelBtn", cancelBtn); }

}  // namespace fb
