#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime.h"

namespace fb {

/// A countdown in game time that reports each frame and its end.
class IScheduledUpdateAction {
public:
    virtual ~IScheduledUpdateAction() = default;

    virtual bool IsRunning() const = 0;
    virtual bool HasCompleted() const = 0;
    /// The whole duration, which `ProgressTime` counts up to.
    virtual float RemainingTime() const = 0;
    virtual float ProgressTime() const = 0;

    virtual void AddOnComplete(std::function<void()> onComplete) = 0;
    /// Completion is tested at the next tick.
    virtual void AddProgressTime(float seconds) = 0;
    /// Starts the count again, with a new duration.
    virtual void UpdateRemainingTime(float remainingTime) = 0;
    virtual void Tick() = 0;
    /// Stops the count and drops the callbacks.
    virtual void ResetAction() = 0;
};

/// The countdown behind `IUpdateProvider::AddUpdateScheduledAction`. It is pending work of `owner`: it keeps a command
/// alive, and stops when any other owner goes away. Either callback may be empty.
class ScheduledUpdateAction : public IScheduledUpdateAction, public Owner {
public:
    ScheduledUpdateAction(Owner* owner, float remainingTime, std::function<void()> onUpdate,
                          std::function<void()> onComplete);

    void Run() { _isRunning = true; }

    bool IsRunning() const override { return _isRunning; }
    bool HasCompleted() const override { return _remainingTime <= _progressTime; }
    float RemainingTime() const override { return _remainingTime; }
    float ProgressTime() const override { return _progressTime; }

    void AddOnComplete(std::function<void()> onComplete) override;
    void AddProgressTime(float seconds) override { _progressTime += seconds; }
    void UpdateRemainingTime(float remainingTime) override;
    void Tick() override;
    void ResetAction() override;

private:
    OwnerGrip _owner;
    bool _isRunning = false;
    float _remainingTime;
    float _progressTime = 0;
    std::function<void()> _onUpdate;
    std::vector<std::function<void()>> _onComplete;
};

}  // namespace fb
