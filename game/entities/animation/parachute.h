/*
 * Opening and closing share BlendTo and differ only in the weight they aim for.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace fb {

class MeshRenderer;

/// A canopy that unfolds and folds.
class Parachute : public Component {
public:
    void Open(float seconds);
    void Close(float seconds) { BlendTo(0, seconds); }
    void ListFields(Fields& fields) override;

private:
    void BlendTo(float weight, float seconds);

    Handle<MeshRenderer> _skinnedMeshRenderer;
    // The latest blend, kept so that the next can stop it.
    Tween _tween;
};

}  // namespace fb
