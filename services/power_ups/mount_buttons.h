#pragma once

#include "services/hooks/rewards.h"
#include "services/power_ups/reward_btn.h"

namespace fb {

class BaseMount;

/// Gives the player a horse, until it dies or the level ends. The button is away meanwhile.
class HorseBtn : public RewardBtn, public HorseReward {
public:
    HorseBtn();

    void OnHorseBtnClick() { RewardBtn::OnBtnClick(); }
    void StartReward();
    void StopReward();
    void ResetUI() override { StopReward(); }

private:
    void OnStart() override;
    void OnBtnClick() override { OnHorseBtnClick(); }
    void OnAdReady() override {}
    void GiveReward() override;
};

/// Calls down the pod with the mech: once a level, from the fourth level on.
class PodBtn : public RewardBtn {
public:
    Handle<SceneObject> icon;

    PodBtn();

    void GiveReward() override;
    void ResetUI() override { TryShow(); }
    void TryShow();
    bool CanShow() const;

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
    void OnSectionCompleted() { TryShow(); }
    void OnDetachCurrentPlayerMount(Handle<BaseMount> mount);
    void OnMountAttached(Handle<BaseMount> mount);
};

}  // namespace fb
