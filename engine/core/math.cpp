/*
 * Supplies interpolation, stepping, angle and rotation helpers over glm types, with angles in
 * degrees at the interface and radians inside. Inputs without a usable direction or length give a
 * fixed fallback instead of a division by zero, and many of the other helpers rely on Normalized
 * for that.
 */
#include "engine/core/math.h"

namespace fb {
namespace {

constexpr float kShortestDirection = 1e-5f;

float WrapDegrees(float degrees) {
    // Floor rounds down for negatives too: -90 gives -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round to 360 itself, so values this close to a full turn become 0.
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign of the target when the dot product is
    // negative takes the shorter way round.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t))); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target instead of overshooting: from 2 to 10 by 3 gives 5, and from 8
    // gives 10.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3; a limit beyond the angle is clamped by
    // Slerp and ends at the target.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // The result lies above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec2{0, 0};
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : kZero;
}

Quat Normalized(Quat q) {
    const float length = glm::length(q);
    return length > kShortestDirection ? q * (1 / length) : kNoRotation;
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kRadiansPerDegree / 2);
    // The product applies roll about z first, then pitch about x, then yaw about y. EulerAngles
    // undoes this same order, so change both together.
    return Quat{std::cos(half.y), 0, std::sin(half.y), 0} * Quat{std::cos(half.x), std::sin(half.x), 0, 0} *
           Quat{std::cos(half.z), 0, 0, std::sin(half.z)};
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    // The length of the forward axis on the horizontal plane, which is the cosine of the pitch and
    // nears 0 when looking straight up or down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    const Vec3 degrees = radians / kRadiansPerDegree;
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kRadiansPerDegree, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // When up is zero or parallel to forward the cross product vanishes, so right is built from a
    // fixed axis that is not nearly parallel to forward.
    if (right == kZero) right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x) : -kForward;
    return Normalized(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

// Using atan2 spares normalizing the inputs and stays accurate near 0 and 180, where an arccosine
// loses precision.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) / kRadiansPerDegree; }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(Normalized(a)) * Normalized(b);
    // The absolute w treats q and -q alike, so the angle never exceeds 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) / kRadiansPerDegree;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(Cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // The rotation is not normalized here, so it must already have unit length. Scaling the
    // columns applies scale before rotation, and position last.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace fb
