/*
 * Two buttons trade a rewarded ad for a mount, and they hide in different ways. The horse button
 * switches its object off and on as the reward's events arrive, while the pod button scales its
 * object between zero and one and leaves it active. Both subscribe before the base OnStart, which
 * calls ResetUI and so settles their first state.
 */
#include "services/power_ups/mount_buttons.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "game/combat/mounts/riding.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/entities/mounts/base_mount.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/power_ups/power_up_commands.h"

namespace fb {

HorseBtn::HorseBtn() : RewardBtn(ZERodUvuvero::horse) {}

void HorseBtn::OnStart() {
    HorseCommand::OnPowerExecute.Add(this, &HorseBtn::StartReward);
    KillPlayerCurrentMountCommand::OnHorseStop.Add(this, &HorseBtn::StopReward);
    RewardBtn::OnStart();
}

// The flag is not set here: StartReward sets it when HorseCommand raises its event.
void HorseBtn::GiveReward() { DebugOptions::horse(); }

void HorseBtn::StartReward() {
    isRewarding = true;
    Object()->SetActive(false);
}

void HorseBtn::StopReward() {
    isRewarding = false;
    Object()->SetActive(true);
    RefreshADState();
}

PodBtn::PodBtn() : RewardBtn(ZERodUvuvero::pod) {}

void PodBtn::OnStart() {
    // It returns before subscribing anything, as the object is being destroyed.
    if (LeaveIfAdsAreClosed()) return;
    DebugOptions::_mountSignals->OnDetachCurrentPlayerMount.AddListener(this, &PodBtn::OnDetachCurrentPlayerMount);
    DebugOptions::_mountSignals->OnAttachCurrentPlayerMount.AddListener(this, &PodBtn::OnMountAttached);
    DebugOptions::_levelSignals->OnSectionComplete.AddListener(this, &PodBtn::OnSectionCompleted);
    RewardBtn::OnStart();
}

void PodBtn::GiveReward() {
    // The button vanishes as soon as the reward is given, without waiting for the mech to be
    // mounted.
    Object()->SetLocalScale(kZero);
    adIcon->SetLocalScale(kZero);
    DebugOptions::pod();
}

void PodBtn::TryShow() {
    const bool isShown = CanShow();
    Object()->SetLocalScale(isShown ? kOne : kZero);
    if (!isShown) return;
    RefreshADState();
    PulseIcon(icon);
}

bool PodBtn::CanShow() const {
    constexpr int kFirstLevelIndex = 3;
    // Level indexes 0 to 2 fail this test and 3 passes.
    return !DebugOptions::_runtimeLevelDataModel->runtimeLevelDataVo()->hasGenerateMechForThisLevel &&
           ZERodUvuvero::LevelIndex() >= kFirstLevelIndex;
}

void PodBtn::OnDetachCurrentPlayerMount(Handle<BaseMount> mount) {
    // TryShow asks CanShow again, so leaving the mech does not bring the offer back in a level
    // that has already generated one.
    if (mount->mountType == MountType::MECH) TryShow();
}

void PodBtn::OnMountAttached(Handle<BaseMount> mount) {
    if (mount->mountType == MountType::MECH) Object()->SetLocalScale(kZero);
}

void PodBtn::ListFields(Fields& fields) {
    RewardBtn::ListFields(fields);
    fields("icon", icon);
}

}  // namespace fb
