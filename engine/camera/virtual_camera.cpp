/*
 * Works out where each virtual camera stands and looks, and feeds shakes to the rig. Enabling a
 * camera enters it in the rig's list; from then on the rig calls `Track` to move its pose and
 * `Shot` to read it with noise and impulses added. Those additions never enter the stored pose, so
 * they cannot build up from one update to the next.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/fields.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

/// Wanders within -1..1, about once per unit of `x`. It leaves the game's random numbers alone.
float Wobble(float x) {
    const float angle = 2 * kPi * x;
    // The weights add up to 1, which keeps the sum within its bounds, and the uneven factors keep
    // the waves from soon repeating together.
    return 0.5f * std::sin(angle) + 0.3f * std::sin(1.73f * angle + 1) + 0.2f * std::sin(0.41f * angle + 2);
}

void Approach(std::optional<Vec3>& point, Vec3 target, float share) {
    // The first target is taken over at once, since there is no earlier point to lag from.
    point = point && share < 1 ? Lerp(*point, target, share) : target;
}

}  // namespace

void VirtualCamera::ListFields(Fields& fields) {
    fields("priority", priority)("lens", lens)("blendSeconds", blendSeconds)("damping", damping);
    fields("follow", follow)("followOffset", followOffset)("lookAt", lookAt)("lookOffset", lookOffset);
    fields("hearsImpulses", hearsImpulses)("noiseAmplitudeGain", noiseAmplitudeGain);
    fields("noiseAmplitude", noiseAmplitude)("noiseFrequency", noiseFrequency);
}

bool VirtualCamera::IsLive() const { return CameraRig::Live() == this; }

void VirtualCamera::OnEnable() { CameraRig::Get()._cameras.push_back(this); }

// The rig holds plain pointers, so a camera must leave its list before it goes away.
void VirtualCamera::OnDisable() { std::erase(CameraRig::Get()._cameras, this); }

// Both points lag alike, so a camera that follows and watches one object never turns.
void VirtualCamera::Track(bool isShown) {
    // The exponential makes the lag independent of the frame rate: one step of 0.12 seconds at a
    // damping of 0.12 covers 63% of the way, and two steps of 0.06 cover the same.
    const float share = isShown && damping > 0 ? 1 - std::exp(-Time::RealDelta() / damping) : 1;
    if (follow) Approach(_followedPoint, follow->Position(), share);
    // The remembered point outlasts its target, which is how the camera holds its place after
    // losing it. The position must be settled before the rotation below, which looks from it.
    _position = _followedPoint ? *_followedPoint + followOffset : Object()->Position();

    if (lookAt) {
        Approach(_watchedPoint, lookAt->Position(), share);
        _rotation = LookRotation(*_watchedPoint + lookOffset - _position);
    } else if (!_watchedPoint) {
        _rotation = Object()->Rotation();
    }
}

CameraShot VirtualCamera::Shot(Vec3 impulseOffset) const {
    const float phase = Time::Now() * noiseFrequency;
    // The second wave runs at another pace and offset, so the view does not just swing along a
    // diagonal. Noise is in the camera's own axes, with none in depth, while impulses are added in
    // world space.
    const Vec3 noise = Vec3{Wobble(phase), Wobble(1.13f * phase + 0.37f), 0} * (noiseAmplitude * noiseAmplitudeGain);
    return {_position + _rotation * noise + (hearsImpulses ? impulseOffset : kZero), _rotation, lens};
}

void ImpulseSource::ListFields(Fields& fields) {
    fields("duration", duration)("strength", strength)("frequency", frequency)("range", range);
}

void ImpulseSource::GenerateImpulseAt(Vec3 position, Vec3 velocity) const {
    // With a range of 80, an impulse 20 units from the focus keeps 0.75 of its strength.
    const float nearness = 1 - InverseLerp(0, range, Distance(position, Camera::Main()->GroundFocus()));
    CameraRig::Get()._impulses.push_back({velocity * strength * nearness, duration, frequency});
}

}  // namespace fb
