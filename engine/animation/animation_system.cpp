/*
 * Keeps a list of the enabled Animated components and advances each of them once per update. A
 * component remembers its slot in the list, so that leaving it needs no search. Leaving reorders
 * the list, so no component may count on being animated before another.
 */
#include "engine/animation/animation_system.h"

#include "engine/camera/camera.h"
#include "engine/time/clock.h"

namespace fb {

void Animated::OnEnable() {
    std::vector<Animated*>& enabled = AnimationSystem::Get()._enabled;
    _slot = enabled.size();
    enabled.push_back(this);
    _skeleton.SetRoot(Object());
}

void Animated::OnDisable() {
    std::vector<Animated*>& enabled = AnimationSystem::Get()._enabled;
    // The last entry fills the gap and learns its new slot: of A, B, C, disabling A leaves C, B.
    // For the last entry itself this changes nothing before the pop.
    enabled[_slot] = enabled.back();
    enabled[_slot]->_slot = _slot;
    enabled.pop_back();
    _skeleton.Apply({});
}

bool AnimationSystem::IsSeen(const SceneObject& centre, float radius) const {
    return posesEverything || (_isFrameDrawn && Camera::Main()->Sees(centre.Position(), radius));
}

void AnimationSystem::Update(bool isFrameDrawn) {
    _isFrameDrawn = isFrameDrawn;
    const float seconds = Time::Delta();
    for (Animated* animated : _enabled) animated->Animate(seconds);
}

}  // namespace fb
