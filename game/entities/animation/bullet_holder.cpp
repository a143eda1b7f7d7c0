/*
 * Plays the hit effect of a pooled shot, and for a mortar shell also hides the visual; as the
 * object is used again, OnEnable shows the visual for the next shot.
 */
#include "game/entities/animation/bullet_holder.h"

#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace fb {

void BulletHolder::PlayHitParticle() {
    if (hitParticle) hitParticle->Play();
}

void BulletHolder::ListFields(Fields& fields) { fields("hitParticle", hitParticle); }

void MortarBulletHolder::OnEnable() { mortarVisualRoot->SetActive(true); }

void MortarBulletHolder::PlayHitParticle() {
    BulletHolder::PlayHitParticle();
    mortarVisualRoot->SetActive(false);
}

void MortarBulletHolder::ListFields(Fields& fields) {
    BulletHolder::ListFields(fields);
    fields("mortarVisualRoot", mortarVisualRoot);
}

}  // namespace fb
