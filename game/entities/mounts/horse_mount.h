#pragma once

#include "game/entities/mounts/base_player_mount.h"

namespace fb {

class Animator;
class RigidBody;

/// Moves an animal the way one runs: along its own nose, gathering speed, and slowing down to turn.
class AnimalLocomotion : public Component {
public:
    /// The direction holds until the next call. A length above 1 asks for more than the top speed.
    void Move(Vec3 direction) { _input = direction; }
    void ListFields(Fields& fields) override;

private:
    void OnDisable() override;
    void OnPhysicsStep() override;

    Handle<RigidBody> _body;
    /// Takes "Speed", as a share of the top speed, and "Turn", from -1 for hard left to 1.
    Handle<Animator> _animator;
    /// Units a second, and units a second squared.
    float _topSpeed = 12;
    float _acceleration = 40;
    /// Degrees a second.
    float _turnSpeed = 540;

    Vec3 _input = kZero;
    float _speed = 0;
    float _lean = 0;
};

/// The horse, which leaves all its moving to its locomotion.
class HorseMount : public BasePlayerMount {
public:
    Handle<AnimalLocomotion> animal;

    void Move(Vec3 direction) override { animal->Move(direction); }
    void ListFields(Fields& fields) override;
};

}  // namespace fb
