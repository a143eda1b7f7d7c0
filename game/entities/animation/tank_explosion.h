#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/entities/animation/loose_piece.h"

namespace fb {

class ParticleSystem;

/// Blows a vehicle apart. Its pieces are the rigid bodies below its object.
class TankExplosion : public Component {
public:
    std::vector<LoosePiece> pieces;
    /// Found at creation when the template lists none.
    std::vector<Handle<ParticleSystem>> explosionParticles;

    void Explode(float force, Vec3 explosionCenter, float radius, float upWards);
    /// Makes the vehicle whole again.
    void ResetRigidbodies();
    void AutoFind();

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
};

}  // namespace fb
