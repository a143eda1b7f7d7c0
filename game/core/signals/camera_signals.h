#pragma once

#include "framework/kernel/signal.h"

namespace fb {

class SceneObject;

/// Pans, cuts and fades.
struct CameraSignals {
    Signal<Handle<SceneObject>> PanInOutToObject;
    /// Null ends the pan.
    Signal<Handle<SceneObject>> PanToObject;
    Signal<Handle<SceneObject>> CutToObject;
    Signal<> SwitchToPlayerCamera;
    /// In seconds.
    Signal<float> FadeIn;
    Signal<float> FadeOut;
    Signal<> SwitchToPlaneCamera;
    Signal<> OnPanInOutStarted;
    Signal<> OnPanInOutFinished;
};

}  // namespace fb
