/*
 * Swells an object for ever with one looping scale tween, and restores it on stopping.
 */
#include "services/power_ups/pulse.h"

#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace fb {

void StartPulse(Owner* owner, SceneObject* object, float scale, float seconds) {
    StopPulse(object);
    tween::Scale(owner, object, scale, seconds).Loops(Tween::kForever, Loop::Yoyo);
}

void StopPulse(SceneObject* object) {
    // Killed first, so the tween cannot overwrite the restored scale.
    tween::Kill(object);
    object->SetLocalScale(kOne);
}

}  // namespace fb
