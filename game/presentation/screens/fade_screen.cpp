/*
 * Turns the camera's fade signals into an alpha tween on one image: the mediator forwards the
 * duration and the view picks the direction. Disabling the view stops a fade in progress.
 */
#include "game/presentation/screens/fade_screen.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/signals/camera_signals.h"

namespace fb {

void FadeScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("fadeImage", fadeImage);
}

void FadeScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    tween::Kill(fadeImage);
}

void FadeScreensView::Fade(float from, float to, float duration) {
    tween::Kill(fadeImage);
    // The start alpha is set outright, so a fade that interrupts another jumps to its own
    // beginning.
    fadeImage->color.a = from;
    tween::Fade(this, fadeImage, to, duration);
}

void FadeScreensMediator::OnRegister() {
    Listen(_cameraSignals->FadeIn, [this](float duration) { view->FadeIn(duration); });
    Listen(_cameraSignals->FadeOut, [this](float duration) { view->FadeOut(duration); });
}

}  // namespace fb
