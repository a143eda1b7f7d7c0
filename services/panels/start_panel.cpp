#include "services/panels/start_panel.h"

#include "engine/ui/button.h"
#include "services/ads/delayed_calls.h"
#include "services/hooks/ads_manager.h"
#include "services/panels/qel_ui_manager.h"
#include "services/power_ups/pulse.h"

namespace fb {

void StartPanel::OnStart() {
    constexpr float kSecondsToPushItem = 2;
    startBtn->onClick.Add(this, &StartPanel::StartGame);
    DelayedCalls::InvokeAfter(this, kSecondsToPushItem, [this] { Show(); });
}

void StartPanel::Show() {
    // It comes while the player may still be walking: a touch that begins before he can have seen it is not meant
    // for it, and closing it on that would let the next level begin unseen.
    constexpr float kSecondsBeforeItTakesATap = 0.75f;
    if (!IsShowing()) startBtn->RefusePressesFor(kSecondsBeforeItTakesATap);
    Object()->SetActive(true);
    ZERodUvuvero::instance->showKyPushItem();
    ShowAnimation();
}

void StartPanel::ShowAnimation() {
    constexpr float kScale = 1.1f;
    constexpr float kSeconds = 1;
    StartPulse(this, startTextTrans, kScale, kSeconds);
}

bool StartPanel::IsShowing() const { return Object()->IsActiveInHierarchy(); }

void StartPanel::StartGame() {
    Object()->SetActive(false);
    ZERodUvuvero::instance->hideKyPushItem();
    ZERodUvuvero::OnLevelStart(ZERodUvuvero::LevelIndex() + 1);
    QelUIManager::instance->StartCountCoinRewardCD();
}

void StartPanel::ListFields(Fields& fields) { fields("startBtn", startBtn)("startTextTrans", startTextTrans); }

}  // namespace fb
