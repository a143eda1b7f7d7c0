/*
 * Turns the turret at a limited speed and reports when it points at its target.
 */
#include "game/entities/animation/tank_mechanism.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {

void TankMechanism::ListFields(Fields& fields) { fields("turretAngularSpeed", turretAngularSpeed)("turret", turret); }

Vec3 TankMechanism::WantedHeading() const {
    // The height is dropped, so the turret turns level and does not pitch.
    return aimAt ? Normalized(WithY(aimAt->Position() - turret->Position(), 0)) : Object()->Forward();
}

bool TankMechanism::IsAimed() const {
    constexpr float kToleranceDegrees = 10;
    // Without a target this is false, even when the turret has come back to its heading.
    return aimAt && Angle(WithY(turret->Forward(), 0), WantedHeading()) < kToleranceDegrees;
}

void TankMechanism::OnUpdate() {
    turret->SetRotation(
        RotateTowards(turret->Rotation(), LookRotation(WantedHeading()), turretAngularSpeed * Time::Delta()));
}

}  // namespace fb
