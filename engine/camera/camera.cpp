/*
 * Maps points between the world, the camera's own space, the viewport and the screen, and builds
 * the matrices for drawing. `ToCameraSpace` and `HalfExtent` carry most of it: a point is first
 * expressed relative to the camera and then divided by half the size of the view at its depth. The
 * way back from the screen multiplies by the same extent, so both directions agree for either kind
 * of lens.
 */
#include "engine/camera/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/fields.h"

namespace fb {
namespace {

// A perspective projection breaks down at a near plane of 0 or less, which a lens may hold for
// orthographic use.
constexpr float kNearestPerspectivePlane = 0.1f;
constexpr float kTiny = 1e-4f;

}  // namespace

void Lens::ListFields(Fields& fields) {
    fields("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
    fields("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane);
    fields.Check([this] {
        const bool hasVolume =
            orthographicSize > 0 && fieldOfView > 0 && fieldOfView < 180 && farClipPlane > nearClipPlane;
        return hasVolume ? "" : "this lens sees nothing";
    });
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = Inverse(shot.rotation);
    // The translation is rotated as well, so that a point p ends up at inverse * (p - position),
    // just as in `ToCameraSpace`.
    return Compose(inverse * -shot.position, inverse, kOne);
}

Mat4 Camera::ProjectionMatrix() const {
    const Lens& lens = shot.lens;
    if (lens.orthographic) {
        const Vec2 half = HalfExtent(0);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClipPlane, lens.farClipPlane);
    }
    return glm::perspectiveLH_NO(lens.fieldOfView * kRadiansPerDegree, screenSize.x / screenSize.y,
                                 std::max(lens.nearClipPlane, kNearestPerspectivePlane), lens.farClipPlane);
}

Vec3 Camera::ToCameraSpace(Vec3 point) const { return Inverse(shot.rotation) * (point - shot.position); }

Vec2 Camera::HalfExtent(float depth) const {
    const Lens& lens = shot.lens;
    // An orthographic view is equally large at every depth: a size of 18 on a 1080 by 1920 screen
    // gives half extents of 10.125 and 18. In perspective the depth is kept off 0, because callers
    // divide by the result.
    const float height = lens.orthographic
                             ? lens.orthographicSize
                             : std::max(std::abs(depth), kTiny) * std::tan(lens.fieldOfView * kRadiansPerDegree / 2);
    return {height * screenSize.x / screenSize.y, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = ToCameraSpace(point);
    return {Vec2(local) / HalfExtent(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(screenSize, 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) / screenSize * 2.f - 1.f) * HalfExtent(point.z);
    return shot.position + shot.rotation * Vec3(across, point.z);
}

CameraRay Camera::ScreenPointToRay(Vec2 point) const {
    // Orthographic rays are parallel and start at their own point in the camera's plane, while
    // perspective rays all start at the camera.
    const Vec3 origin = shot.lens.orthographic ? ScreenToWorldPoint({point, 0}) : shot.position;
    return {origin, Normalized(ScreenToWorldPoint({point, 1}) - origin)};
}

Vec3 Camera::GroundFocus() const {
    const Vec3 forward = Forward();
    // Following the view by -y / forward.y brings the height to 0: from a height of 38 with a
    // forward.y of -0.5 that is 76 units. A level view would divide by almost nothing, hence the
    // threshold.
    return WithY(forward.y < -kTiny ? shot.position - forward * (shot.position.y / forward.y) : shot.position, 0);
}

bool Camera::Sees(Vec3 centre, float radius) const {
    const Vec3 local = ToCameraSpace(centre);
    // The extent is taken at the sphere's far end, where a perspective view is wider than at its
    // centre.
    const Vec2 reach = HalfExtent(local.z + radius) + radius;
    return std::abs(local.x) <= reach.x && std::abs(local.y) <= reach.y &&
           local.z + radius >= shot.lens.nearClipPlane && local.z - radius <= shot.lens.farClipPlane;
}

}  // namespace fb
