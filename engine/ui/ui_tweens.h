#pragma once

#include "engine/time/tween.h"

namespace fb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// The target of each of these is the component, so `tween::Kill(image)` leaves the tweens of its object's pose alone.
namespace tween {

Tween Fade(Owner* owner, Graphic* graphic, float alpha, float seconds);
Tween Fade(Owner* owner, CanvasGroup* group, float alpha, float seconds);
Tween Tint(Owner* owner, Graphic* graphic, Color to, float seconds);
Tween Fill(Owner* owner, Image* image, float amount, float seconds);
Tween AnchoredMove(Owner* owner, RectTransform* transform, Vec2 to, float seconds);

}  // namespace tween
}  // namespace fb
