#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Motions that a screen's template gives to its own objects. They count real time, and so go on under a pause.
namespace fb {

/// Springs its object up from nothing each time that it appears.
class PopIn : public Component {
public:
    void ListFields(Fields& fields) override;

    float delay = 0;
    float seconds = 0.25f;

private:
    void OnEnable() override;
};

/// Keeps its object moving, to draw the eye: it swells, shifts and tilts back and forth, and turns steadily.
class Throb : public Component {
public:
    void ListFields(Fields& fields) override;

    /// Added to the scale, the position and the angle at the far end of a swing.
    float swell = 0;
    Vec2 shift{0};
    float tilt = 0;
    /// For one swing, out and back.
    float seconds = 1;
    /// Degrees a second.
    float spin = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 _restPosition = kZero;
    Quat _restRotation = kNoRotation;
    float _age = 0;
};

}  // namespace fb
