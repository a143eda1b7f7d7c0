#pragma once

#include "engine/core/lifetime.h"
#include "game/core/records/transform_vo.h"

namespace fb {

class RigidBody;

/// A part that can be blown off its owner, and put back for the owner's next life.
class LoosePiece {
public:
    /// Remembers where the body sits now.
    explicit LoosePiece(RigidBody* body);

    SceneObject* Object() const;
    /// The numbers are those of `RigidBody::AddExplosionImpulse`.
    void Throw(float force, Vec3 center, float radius, float upwards) const;
    void PutBack() const;

private:
    Handle<RigidBody> _body;
    TransformVo _rest;
};

}  // namespace fb
