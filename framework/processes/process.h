#pragma once

#include "framework/kernel/listening.h"
#include "framework/processes/process_provider.h"
#include "framework/update/update_provider.h"

namespace fb {

/// An injected worker that is taken from the process provider and given back. It is reused as its last use left it.
class Process : public Listening<SharedInjectable> {
public:
    virtual void OnCreate() {}
    virtual void OnGet() { _isActive = true; }
    virtual void OnReturn() { _isActive = false; }

    /// True while it is handed out.
    bool IsActive() const { return _isActive; }

protected:
    Inject<IProcessProvider> processProvider{this};

private:
    bool _isActive = false;
};

/// A process that is started once per use.
class ContinuousProcess : public Process {
public:
    /// A running process ignores this.
    void Start();
    bool IsStarted() const { return _isRunning; }
    void OnReturn() override;

protected:
    virtual void DoStart() = 0;

private:
    bool _isRunning = false;
};

/// A process that runs one routine. `T` is the concrete class.
template <class T>
class RoutineProcess : public ContinuousProcess {
public:
    /// Gives the process back when its routine ends.
    bool AutoReturn = false;

protected:
    virtual fb::Routine Routine() = 0;
    void DoStart() override { updateProvider->StartRoutine(this, RunAndReturn()); }

    Inject<IUpdateProvider> updateProvider{this};

private:
    fb::Routine RunAndReturn() {
        co_await Routine();
        if (AutoReturn) processProvider->Return(kTypeKey<T>, *this);
    }
};

/// A process that runs in steps, until one of them sets `shouldReturn`. `T` is the concrete class.
template <class T>
class UpdatedProcess : public ContinuousProcess {
public:
    void OnReturn() override {
        ContinuousProcess::OnReturn();
        StopListening();
    }

protected:
    virtual void OnStart(bool& /*shouldReturn*/) {}
    virtual void OnUpdate(bool& /*shouldReturn*/) {}
    virtual void OnFixedUpdate(bool& /*shouldReturn*/) {}
    virtual void OnLateUpdate(bool& /*shouldReturn*/) {}

    void DoStart() override {
        if (Step(&UpdatedProcess::OnStart)) return;
        Listen(updateProvider->Updates(), [this] { Step(&UpdatedProcess::OnUpdate); });
        Listen(updateProvider->FixedUpdates(), [this] { Step(&UpdatedProcess::OnFixedUpdate); });
        Listen(updateProvider->LateUpdates(), [this] { Step(&UpdatedProcess::OnLateUpdate); });
    }

    Inject<IUpdateProvider> updateProvider{this};

private:
    /// Whether the hook asked to return.
    bool Step(void (UpdatedProcess::*hook)(bool&)) {
        bool shouldReturn = false;
        (this->*hook)(shouldReturn);
        if (shouldReturn) processProvider->Return(kTypeKey<T>, *this);
        return shouldReturn;
    }
};

}  // namespace fb
