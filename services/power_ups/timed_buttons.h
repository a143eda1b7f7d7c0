#pragma once

#include "services/hooks/rewards.h"
#include "services/power_ups/reward_btn.h"

namespace fb {

class Image;

/// A button whose reward runs for a time. A grant during that time adds to it.
class TimedRewardBtn : public RewardBtn {
public:
    Handle<Image> progressFill;
    Handle<SceneObject> timeBar;
    Handle<SceneObject> icon;
    /// Seconds left.
    float curTime = 0;

    /// The reward's command has applied it.
    void StartReward();
    void OnBtnClick() override;
    void ResetUI() override;

    void ListFields(Fields& fields) override;

protected:
    /// `isRunning` and `seconds` are the reward's statics.
    TimedRewardBtn(std::string_view place, bool& isRunning, const int& seconds)
        : RewardBtn(place), _isRunning(isRunning), _seconds(seconds) {}

    virtual void StopEffect() = 0;

private:
    Routine StartTimeCount();

    bool& _isRunning;
    const int& _seconds;
    RoutineHandle _countdown;
};

/// More damage, faster movement and faster fire for the player's side.
class PowerBtn : public TimedRewardBtn, public PowerReward {
public:
    PowerBtn();

private:
    void OnStart() override;
    void GiveReward() override;
    void StopEffect() override;
};

/// Keeps the player from harm. It is offered from the second level on.
class ShieldBtn : public TimedRewardBtn, public ShieldReward {
public:
    // The same factors as the power-up's. The shield applies none of them.
    static constexpr float power = PowerReward::power;
    static constexpr float moveSpeed = PowerReward::moveSpeed;
    static constexpr float attackSpeed = PowerReward::attackSpeed;

    ShieldBtn();

    void TryShow();
    bool CanShow() const;
    void ShowAnim() { PulseIcon(icon); }

private:
    void OnStart() override;
    void GiveReward() override;
    void StopEffect() override;
};

/// The magnet's countdown. The reward itself is taken at the pickup, `MagnetBuildingMono`.
class MagnetBtn : public Component, public MagnetReward {
public:
    Handle<Image> progressFill;
    /// Shown while the magnet runs.
    Handle<SceneObject> container;

    /// Starts the full time, whatever was left.
    void StartReward();
    /// Ends a running magnet, and places no new pickup.
    void ResetUI();

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
    Routine StartTimeCount();

    RoutineHandle _countdown;
};

}  // namespace fb
