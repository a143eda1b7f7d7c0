/*
 * Collects the loose pieces and effects below a vehicle, throws them on Explode and puts the
 * pieces back for reuse.
 */
#include "game/entities/animation/tank_explosion.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace fb {

void TankExplosion::ListFields(Fields& fields) { fields("explosionParticles", explosionParticles); }

void TankExplosion::OnCreate() { AutoFind(); }

void TankExplosion::AutoFind() {
    // Each piece takes its present pose as its rest, so call this only while the vehicle is whole.
    pieces.clear();
    // A body on the vehicle's own object is left out, so the root is not thrown.
    for (RigidBody* body : Object()->GetAllInChildren<RigidBody>())
        if (body->Object() != Object()) pieces.emplace_back(body);
    if (!explosionParticles.empty()) return;
    for (ParticleSystem* effect : Object()->GetAllInChildren<ParticleSystem>()) explosionParticles.emplace_back(effect);
}

void TankExplosion::Explode(float force, Vec3 explosionCenter, float radius, float upWards) {
    for (const LoosePiece& piece : pieces) piece.Throw(force, explosionCenter, radius, upWards);
    for (ParticleSystem* effect : explosionParticles) effect->Play();
}

void TankExplosion::ResetRigidbodies() {
    for (const LoosePiece& piece : pieces) piece.PutBack();
}

}  // namespace fb
