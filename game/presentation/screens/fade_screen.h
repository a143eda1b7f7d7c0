#pragma once

#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

namespace fb {

struct CameraSignals;
class Image;

/// The curtain that hides the camera's cuts.
class FadeScreensView : public MVCScreenView {
public:
    /// From clear to opaque.
    void FadeIn(float duration) { Fade(0, 1, duration); }
    void FadeOut(float duration) { Fade(1, 0, duration); }

    void ListFields(Fields& fields) override;

    Handle<Image> fadeImage;

private:
    void OnDisable() override;
    void Fade(float from, float to, float duration);
};

/// Draws the curtain when the camera asks.
class FadeScreensMediator : public Mediator<FadeScreensView> {
    Inject<CameraSignals> _cameraSignals{this};

    void OnRegister() override;
};

}  // namespace fb
