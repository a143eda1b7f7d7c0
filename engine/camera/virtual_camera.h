#pragma once

#include <optional>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// A way to look at the world. Of those that are enabled, the main camera shows the one with the highest priority.
/// It uses its own object's position and rotation until it is given targets, and holds its pose when it loses them.
class VirtualCamera : public Component {
public:
    int priority = 0;
    Handle<SceneObject> follow;
    Handle<SceneObject> lookAt;
    Vec3 followOffset{0, 38, -32};  ///< From the followed object, in world space.
    Vec3 lookOffset = kZero;
    float damping = 0.12f;  ///< Real seconds in which it makes up about two thirds of its lag behind a target.
    Lens lens;
    float blendSeconds = 0.8f;  ///< Real seconds that the change to this camera takes; 0 cuts.
    bool hearsImpulses = true;
    float noiseAmplitudeGain = 0;
    float noiseAmplitude = 0.2f;  ///< How far the noise moves the view at a gain of 1.
    float noiseFrequency = 9;

    bool IsLive() const;
    void ListFields(Fields& fields) override;

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    /// Moves after the targets: smoothly while it is on screen, and otherwise at once.
    void Track(bool isShown);
    CameraShot Shot(Vec3 impulseOffset) const;

    std::optional<Vec3> _followedPoint;
    std::optional<Vec3> _watchedPoint;
    Vec3 _position = kZero;
    Quat _rotation = kNoRotation;
};

/// Gives the view a short, fading shake.
class ImpulseSource : public Component {
public:
    float duration = 0.3f;
    float strength = 2;  ///< How far a velocity of 1 moves the view.
    float frequency = 14;
    float range = 80;  ///< The distance from the centre of the view at which nothing is felt any more.

    /// `velocity` is the direction and size of the first jolt.
    void GenerateImpulseAt(Vec3 position, Vec3 velocity) const;
    void ListFields(Fields& fields) override;
};

}  // namespace fb
