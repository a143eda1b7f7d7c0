/*
 * Turns an object or swaps its sprites a little on each update.
 */
#include "services/behaviours/ui_animations.h"

#include "engine/time/clock.h"
#include "engine/ui/image.h"

namespace fb {

void Rotate2D::OnUpdate() {
    // The step is per frame, so at the default 3 degrees a full turn takes 120 frames. Normalising
    // stops rounding errors from building up.
    Object()->SetLocalRotation(glm::normalize(Object()->LocalRotation() * AngleAxis(speed, kForward)));
}

void UISpritesAnimation::OnStart() { _image = Object()->Require<Image>(); }

void UISpritesAnimation::OnUpdate() {
    _timer += Time::Delta();
    // Four sprites over 1 second change every 0.25 seconds. The check for an empty list also
    // guards the lookup and the remainder below.
    if (sprites.empty() || _timer < duration / sprites.size()) return;
    _timer = 0;
    _image->sprite = sprites.at(_index);
    _index = (_index + 1) % sprites.size();
}

}  // namespace fb
