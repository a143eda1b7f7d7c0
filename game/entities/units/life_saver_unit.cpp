/*
 * Walks the stretcher crew to the point last given to MoveTo, a step per update. _currentDest is
 * also the state: nonzero means walking, and arrival sets it back to zero, which CurrentDest shows
 * to whoever gave the order.
 */
#include "game/entities/units/life_saver_unit.h"

#include "engine/animation/animator.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

constexpr AnimatorId kIsWalking{"IsWalking"};
constexpr float kArrivalDistance = 1;
constexpr float kTurnSharePerSecond = 8.5f;

}  // namespace

void LifeSaverUnit::ListFields(Fields& fields) {
    BaseUnitMono::ListFields(fields);
    fields("unitFront", unitFront)("unitBack", unitBack)("stretcherTransform", stretcherTransform);
    fields("characterController", _characterController)("speed", speed);
}

void LifeSaverUnit::MoveTo(Vec3 point, Vec3 lookAtDest) {
    _currentDest = point;
    _lookAtDest = lookAtDest;
}

void LifeSaverUnit::OnUpdate() {
    const bool isWalking = _currentDest != kZero;
    // Set before the early return, so that the update after arrival ends the walking animation.
    unitFront->SetBool(kIsWalking, isWalking);
    unitBack->SetBool(kIsWalking, isWalking);
    if (!isWalking) return;

    SceneObject* body = _characterController->Object();
    const Vec3 direction = Normalized(WithY(_currentDest - body->Position(), 0));
    _characterController->Move(direction * speed * Time::Delta());
    // This distance includes height, unlike the direction above, so the destination must lie near
    // the body's own level.
    if (Distance(body->Position(), _currentDest) < kArrivalDistance)
        body->SetPose(std::exchange(_currentDest, kZero), LookRotation(_lookAtDest));
    else
        body->SetRotation(Lerp(body->Rotation(), LookRotation(direction), kTurnSharePerSecond * Time::Delta()));
}

}  // namespace fb
