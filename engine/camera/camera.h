#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace fb {

class Fields;

/// How a camera maps what is before it onto the screen. The height of the view is fixed; its width follows the window.
struct Lens {
    bool orthographic = true;
    float orthographicSize = 18;  ///< Half the height of the view.
    float fieldOfView = 40;       ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;   ///< May be negative when orthographic.
    float farClipPlane = 300;

    void ListFields(Fields& fields);
};

/// Where a camera stands and what it sees.
struct CameraShot {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Lens lens;
};

struct CameraRay {
    Vec3 origin = kZero;
    Vec3 direction = kForward;
};

/// The one camera that the world is drawn through. `CameraRig` moves it between animation and late update; while no
/// virtual camera is enabled it stays wherever it was put.
///
/// Screen points are canvas units and viewport points run from 0 to 1, both from the bottom left. The z of either is
/// the distance in front of the camera.
class Camera : public Service<Camera> {
public:
    Camera() = default;

    /// Lives as long as the engine, so the pointer may be kept.
    static Camera* Main() { return &Get(); }

    Vec3 Position() const { return shot.position; }
    Quat Rotation() const { return shot.rotation; }
    Vec3 Forward() const { return shot.rotation * kForward; }
    Vec3 Right() const { return shot.rotation * kRight; }
    Vec3 Up() const { return shot.rotation * kUp; }

    /// World to camera space: x right, y up, z forward.
    Mat4 ViewMatrix() const;
    /// Camera space to GL's clip space.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    CameraRay ScreenPointToRay(Vec2 point) const;
    /// The ground at the centre of the view, or below the camera when that looks at the sky.
    Vec3 GroundFocus() const;
    /// Whether a sphere may show. It errs towards yes.
    bool Sees(Vec3 centre, float radius) const;

    CameraShot shot;
    /// The engine keeps this equal to the canvas's size.
    Vec2 screenSize{1080, 1920};

private:
    Vec3 ToCameraSpace(Vec3 point) const;
    /// Half the width and height of the view at a depth.
    Vec2 HalfExtent(float depth) const;
};

}  // namespace fb
