#pragma once

#include "game/entities/units/base_unit_mono.h"

namespace fb {

class Animator;

/// The medic tent's stretcher crew. It only walks where it is told.
class LifeSaverUnit : public BaseUnitMono {
public:
    Handle<Animator> unitFront, unitBack;
    /// Where a carried soldier's pivot goes.
    Handle<SceneObject> stretcherTransform;
    /// Whether it may be sent out. The medic command alone writes this.
    bool isFree = true;
    float speed = 0;

    /// Within 1 of the point it snaps onto it and faces along `lookAtDest`. The origin means "stand still".
    void MoveTo(Vec3 point, Vec3 lookAtDest = kZero);
    /// Zero once it has arrived.
    Vec3 CurrentDest() const { return _currentDest; }

    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;

    Handle<CharacterController> _characterController;
    Vec3 _currentDest = kZero;
    Vec3 _lookAtDest = kZero;
};

}  // namespace fb
