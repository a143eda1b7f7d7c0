/*
 * Switches a rigid body between flying freely and resting in its stored place.
 */
#include "game/entities/animation/loose_piece.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace fb {

LoosePiece::LoosePiece(RigidBody* body) : _body(body), _rest(body->Object(), false) {}

SceneObject* LoosePiece::Object() const { return _body->Object(); }

void LoosePiece::Throw(float force, Vec3 center, float radius, float upwards) const {
    // Must come before the impulse, which does not move a kinematic body.
    _body->SetKinematic(false);
    _body->SetDetectCollisions(true);
    _body->AddExplosionImpulse(force, center, radius, upwards);
}

void LoosePiece::PutBack() const {
    _body->SetKinematic(true);
    _body->SetDetectCollisions(false);
    // The pose is local, so the piece returns to its owner wherever that is now.
    Object()->SetLocalPosition(_rest.position);
    Object()->SetLocalRotation(_rest.rotation);
    Object()->SetLocalScale(_rest.scale);
}

}  // namespace fb
