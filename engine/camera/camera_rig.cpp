/*
 * Picks the enabled virtual camera with the highest priority each update and writes its shot to
 * the main camera, blended with the previous view while a change is under way. `Update` first ages
 * the shakes and lets every camera track its targets, then handles a switch, and only then
 * advances the blend. A switch therefore starts from the picture last shown and already moves on
 * in the same update.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/virtual_camera.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

/// A barrage adds up to no more than this.
constexpr float kLargestShake = 0.8f;

CameraShot Blend(const CameraShot& from, const CameraShot& to, float progress) {
    // This eases in and out: a quarter of the time covers about 0.16 of the way, and half of the
    // time covers half.
    const float t = progress * progress * (3 - 2 * progress);
    // The kind of projection and the clip planes change at once: a plane on its way would cut through the scenery.
    Lens lens = to.lens;
    lens.orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t);
    lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), lens};
}

}  // namespace

void CameraRig::Update() {
    const Vec3 shake = AdvanceImpulses();
    // Cameras that are not on screen track too, so one that is switched to already stands at its
    // target.
    for (VirtualCamera* camera : _cameras) camera->Track(camera == _live || camera == _outgoing);

    VirtualCamera* highest = Highest();
    if (highest != _live) SwitchTo(highest);
    _hadLive = highest != nullptr;
    if (!highest) {
        // With no camera left the main camera keeps its last shot, and any blend is dropped.
        _blendProgress = 1;
        return;
    }

    CameraShot shot = highest->Shot(shake);
    const float seconds = highest->blendSeconds;
    // A blend of 0.8 seconds advances by 0.25 in an update of 0.2 seconds. A time of 0 finishes at
    // once and avoids the division.
    _blendProgress = seconds > 0 ? Clamp01(_blendProgress + Time::RealDelta() / seconds) : 1;
    if (IsBlending()) {
        if (_outgoing) _blendStart = _outgoing->Shot(shake);
        shot = Blend(_blendStart, shot, _blendProgress);
    } else {
        _outgoing = nullptr;
    }
    Camera::Main()->shot = shot;
}

VirtualCamera* CameraRig::Highest() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _cameras) {
        // Among equals the live camera wins, and otherwise the one enabled first.
        if (!best || camera->priority > best->priority || (camera->priority == best->priority && camera == _live)) {
            best = camera;
        }
    }
    return best;
}

void CameraRig::SwitchTo(VirtualCamera* camera) {
    // During a blend the picture belongs to neither camera, so the new blend starts from that
    // picture, held still.
    _outgoing = IsBlending() ? nullptr : _live.Get();
    _blendStart = Camera::Main()->shot;
    _blendProgress = _hadLive ? 0 : 1;
    _live = camera;
}

Vec3 CameraRig::AdvanceImpulses() {
    // Erasing first also removes impulses with a duration of 0, which the division below could not
    // take.
    std::erase_if(_impulses, [](const Impulse& impulse) { return impulse.age >= impulse.duration; });
    Vec3 offset = kZero;
    for (Impulse& impulse : _impulses) {
        // The fade is quadratic: the first update applies the full jolt, and halfway through its
        // duration the swing is down to a quarter.
        const float left = 1 - impulse.age / impulse.duration;
        offset += impulse.jolt * (left * left * std::cos(2 * kPi * impulse.frequency * impulse.age));
        impulse.age += Time::Delta();
    }
    return ClampLength(offset, kLargestShake);
}

}  // namespace fb
