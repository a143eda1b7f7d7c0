/*
 * Turns a component's flags and its object's activity into hook calls. `Refresh` compares the
 * wanted state with `_isRunning` and acts only on a difference, so a repeated call changes
 * nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace fb {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const { return _isEnabled && CanRunRoutines(); }

bool Component::CanRunRoutines() const { return !_isDying && _object && _object->IsActiveInHierarchy(); }

void Component::Destroy() { World::Get()._doomedComponents.emplace_back(this); }

void Component::WatchPose(bool isWatching) {
    if (_watchesPose == isWatching) return;
    _watchesPose = isWatching;
    std::vector<Component*>& watchers = _object->_poseWatchers;
    if (!isWatching) return (void)std::erase(watchers, this);
    // Told in the order of the components, whenever each began to watch.
    const auto watchersBefore = std::ranges::count_if(
        _object->_components.begin(), std::ranges::find(_object->_components, this, &std::unique_ptr<Component>::get),
        [](const auto& component) { return component->_watchesPose; });
    // With components A, B and C, where A and C already watch, B counts one watcher before it and
    // goes in at index 1.
    watchers.insert(watchers.begin() + watchersBefore, this);
}

void Component::StopTicking(Tick tick) {
    _wantsTick[tick] = false;
    World::Get().Unlist(*this, tick);
}

void Component::CreateIfDue() {
    // An active object is enough here: a disabled component is created too, and only its
    // `OnEnable` waits.
    if (_isCreated || !CanRunRoutines()) return;
    // Set before the hook, so that a call leading back here cannot create twice.
    _isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
    if (IsActiveAndEnabled()) CreateIfDue();
    if (_isRunning == IsActiveAndEnabled()) return;
    _isRunning = !_isRunning;
    World::Get().Relist(*this);
    Guarded([this] { _isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace fb
