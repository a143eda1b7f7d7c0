#pragma once

namespace fb {

class Owner;
class SceneObject;

/// Makes an object swell from scale 1 to `scale` and back, for ever, `seconds` each way. It replaces the object's
/// tweens.
void StartPulse(Owner* owner, SceneObject* object, float scale, float seconds);
/// Kills the object's tweens and leaves it at scale 1.
void StopPulse(SceneObject* object);

}  // namespace fb
