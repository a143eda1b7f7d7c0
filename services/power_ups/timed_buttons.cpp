/*
 * Runs rewards that last a set time and shows what is left on a bar. For power and shield,
 * GiveReward leads through a command to an event that calls StartReward, and the countdown ends in
 * StopEffect and ResetUI. The magnet button shows no ad itself and follows the magnet's event.
 * Clearing the level's data also resets the buttons and cuts a reward short.
 */
#include "services/power_ups/timed_buttons.h"

#include <utility>

#include "engine/ui/image.h"
#include "game/core/flow/level_success.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/power_ups/power_up_commands.h"
#include "services/power_ups/pulse.h"

namespace fb {

namespace {

/// Counts `secondsLeft` down in whole seconds of game time, while the bar empties from full.
Routine Drain(Handle<Image> bar, float* secondsLeft) {
    // From 30 seconds the bar shows 1, then 29/30, and last 1/30. A start of zero skips the loop,
    // and with it the division. The pointed-to value must outlive the routine.
    for (const float total = *secondsLeft; *secondsLeft > 0; *secondsLeft -= 1) {
        bar->fillAmount = *secondsLeft / total;
        co_await Seconds{1};
    }
}

}  // namespace

void TimedRewardBtn::OnBtnClick() {
    if (!_isRunning) RewardBtn::OnBtnClick();
}

void TimedRewardBtn::StartReward() {
    // Two countdowns would drain the same time at double speed. A running reward keeps its rest,
    // to which StartTimeCount adds the full duration: 12 seconds left plus a reward of 30 make 42,
    // and the bar starts from full again.
    _countdown.Stop();
    if (!_isRunning) curTime = 0;
    _isRunning = true;
    timeBar->SetActive(true);
    adIcon->SetLocalScale(kZero);
    _countdown = StartRoutine(StartTimeCount());
    StopPulse(icon);
}

Routine TimedRewardBtn::StartTimeCount() {
    curTime += static_cast<float>(_seconds);
    co_await Drain(progressFill, &curTime);
    StopEffect();
    ResetUI();
}

void TimedRewardBtn::ResetUI() {
    RefreshADState();
    // The first reset, at the start, finds no reward running and has no effect to stop.
    if (_isRunning) StopEffect();
    _isRunning = false;
    timeBar->SetActive(false);
    // When the time has run out, this is the handle of the very routine that called the reset. The
    // member is emptied before the stop.
    std::exchange(_countdown, {}).Stop();
    PulseIcon(icon);
}

void TimedRewardBtn::ListFields(Fields& fields) {
    RewardBtn::ListFields(fields);
    fields("progressFill", progressFill)("timeBar", timeBar)("icon", icon);
}

PowerBtn::PowerBtn() : TimedRewardBtn(ZERodUvuvero::power, isRewarding, rewardTime) {}

void PowerBtn::OnStart() {
    if (LeaveIfAdsAreClosed()) return;
    PowerCommand::OnPowerExecute.Add(this, &PowerBtn::StartReward);
    TimedRewardBtn::OnStart();
}

void PowerBtn::GiveReward() { DebugOptions::power(); }

void PowerBtn::StopEffect() { DebugOptions::stopPower(); }

ShieldBtn::ShieldBtn() : TimedRewardBtn(ZERodUvuvero::shield, isRewarding, rewardTime) {}

void ShieldBtn::OnStart() {
    ShieldCommand::OnPowerExecute.Add(this, &ShieldBtn::StartReward);
    TimedRewardBtn::OnStart();
    TryShow();
}

void ShieldBtn::TryShow() {
    const bool isShown = CanShow();
    Object()->SetLocalScale(isShown ? kOne : kZero);
    if (!isShown) return;
    RefreshADState();
    ShowAnim();
}

// Index 0, the first level, has no shield button.
bool ShieldBtn::CanShow() const { return ZERodUvuvero::LevelIndex() > 0; }

void ShieldBtn::GiveReward() { DebugOptions::shield(); }

void ShieldBtn::StopEffect() { DebugOptions::stopShield(); }

void MagnetBtn::OnStart() {
    OnMagnetExecute.Add(this, &MagnetBtn::StartReward);
    ClearRunTimeDataModelsCommand::OnClearRunTimeDataExecute.Add(this, &MagnetBtn::ResetUI);
    ResetUI();
}

void MagnetBtn::StartReward() {
    container->SetActive(true);
    isRewarding = true;
    // A second magnet starts the full time afresh and does not add to what was left.
    _countdown.Stop();
    _countdown = StartRoutine(StartTimeCount());
}

Routine MagnetBtn::StartTimeCount() {
    auto secondsLeft = static_cast<float>(rewardTime);
    co_await Drain(progressFill, &secondsLeft);
    isRewarding = false;  // The stop command ends the effect, so the reset must not.
    DebugOptions::stopMagnetStop();
    ResetUI();
}

void MagnetBtn::ResetUI() {
    container->SetActive(false);
    // A reset during a reward raises the event directly, without the stop command, so it places no
    // new pickup. The flag is already false when listeners run.
    if (std::exchange(isRewarding, false)) OnMagnetStopExecute();
    std::exchange(_countdown, {}).Stop();
}

void MagnetBtn::ListFields(Fields& fields) { fields("progressFill", progressFill)("container", container); }

}  // namespace fb
