#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Small motions that run by themselves.

namespace fb {

class Disc;

/// Makes a dashed ring crawl.
class PlayDiscIndicatorAnimation : public Component {
public:
    Handle<Disc> disc;
    /// Dashes a second.
    float speed = 0;

    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;
};

/// Turns its object to look back along the way that it came.
class LookAtPositionDifference : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 90;
    /// Turns the result by as much as this differs from forward.
    Vec3 overrideForward = kForward;

    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    Vec3 _prev = kZero;
};

/// Keeps its object upright, with its forward towards the camera.
class RotateToCamera : public Component {
    void OnLateUpdate() override;
};

}  // namespace fb
