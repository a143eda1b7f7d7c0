#pragma once

#include <array>
#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/core/type_table.h"
#include "engine/time/routine.h"

namespace fb {

class Fields;
class SceneObject;

/// A piece of behaviour on a scene object.
///
/// Hooks, in order: `OnCreate` when the object is first active, `OnEnable`, `OnStart` once before the first update,
/// the three per-frame hooks, `OnDisable`, and `OnDestroy` if it was ever created. A constructor only sets defaults:
/// templates hold components too, and theirs never get a hook. An exception in a hook is logged.
class Component : public RoutineHost {
public:
    SceneObject* Object() const { return _object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const;

    /// Removes this component, and not its object, at the end of the frame.
    void Destroy();

    /// The authored fields: see engine/core/fields.h. Every component also takes "enabled".
    virtual void ListFields(Fields&) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Asks for `OnPoseChanged`.
    void WatchPose(bool isWatching);
    /// The object's world pose went stale. This comes once, and again only after somebody has read that pose.
    /// It must only take note: the hierarchy is in the middle of a change.
    virtual void OnPoseChanged() {}

private:
    friend class SceneObject;
    friend class Templates;
    friend class World;

    enum Tick : uint8_t { kPhysicsStep, kUpdate, kLateUpdate, kTickCount };
    static constexpr int kNotListed = -1;

    // Override these like the other hooks. They are private because the defaults take the component off that list.
    virtual void OnPhysicsStep() { StopTicking(kPhysicsStep); }
    virtual void OnUpdate() { StopTicking(kUpdate); }
    virtual void OnLateUpdate() { StopTicking(kLateUpdate); }

    bool CanRunRoutines() const final;
    void StopTicking(Tick tick);
    void CreateIfDue();
    /// Runs the enable or disable hook if the component's state calls for it.
    void Refresh();

    SceneObject* _object = nullptr;
    std::array<int, kTickCount> _tickSlots{kNotListed, kNotListed, kNotListed};
    std::array<bool, kTickCount> _wantsTick{true, true, true};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isDying = false;
    bool _watchesPose = false;
};

/// The component types that templates and scenes can name.
using ComponentTypes = TypeTable<Component>;

}  // namespace fb
