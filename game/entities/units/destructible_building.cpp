/*
 * Turns lost health into visible decay. The share of health lost gives a phase index; setting a
 * record shows that phase with its debris gone, while a hit that reaches a new phase throws the
 * debris and plays the effects. Both ways reset all phases first, so that one shows at a time.
 * `_lastDamageIndex` holds the one on show and keeps further hits within it from throwing the
 * debris again.
 */
#include "game/entities/units/destructible_building.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace fb {
namespace {

constexpr float kShakeHeight = 0.35f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kFlashSeconds = 0.1f;

constexpr float kDebrisForce = 15;
constexpr float kDebrisRadius = 10;
constexpr float kDebrisUpwards = 5;
// Counted from the throw. The shrinking starts after it, so a piece is gone at 5.1 s.
constexpr float kDebrisSeconds = 5;
constexpr float kDebrisShrinkSeconds = 0.1f;

}  // namespace

DestructionPhase::DestructionPhase(SceneObject* root) : phaseRoot(root) {
    // Inactive objects are included because phases are hidden by switching their roots off. A
    // piece missed here would be neither thrown nor put back.
    for (RigidBody* body : root->GetAllInChildren<RigidBody>(Inactive::Include)) phaseRigidbodies.emplace_back(body);
    for (ParticleSystem* effect : root->GetAllInChildren<ParticleSystem>(Inactive::Include))
        phaseParticleSystems.emplace_back(effect);
}

void DestructibleBuilding::ListFields(Fields& fields) {
    BaseUnitMono::ListFields(fields);
    fields("phases", _phaseRoots)("meshRenderers", meshRenderers);
    fields("destructionBoxCollider", destructionBoxCollider)("destructionCastLayer", destructionCastLayer);
    fields("defaultMaterial", defaultMaterial)("hitMaterial", hitMaterial);
    // `OnCreate` shows phase 0, and the index is scaled by the number of phases less one, so a
    // single phase could show no decay.
    fields.Check([this] { return _phaseRoots.size() < 2 ? "an obstacle needs a whole and a ruined phase" : ""; });
}

void DestructibleBuilding::AutoFindMeshes() {
    const auto found = Object()->GetAllInChildren<MeshRenderer>(Inactive::Include);
    meshRenderers.assign(found.begin(), found.end());
}

void DestructibleBuilding::AutoGeneratePhases(const std::vector<Handle<SceneObject>>& roots) {
    phases.clear();
    for (SceneObject* root : roots) phases.emplace_back(root);
}

// Life

void DestructibleBuilding::OnCreate() {
    if (meshRenderers.empty()) AutoFindMeshes();
    // Must come before any debris is thrown, since the pieces are taken as they stand.
    AutoGeneratePhases(_phaseRoots);
    ActivatePhaseInstant(0);
}

void DestructibleBuilding::OnEnable() {
    // A building switched off in mid-flash would otherwise come back in its hit material.
    _hitMatTween.Kill();
    SetDefaultMaterial();
}

// A shake that outlived this life would pull the next one back to this place.
void DestructibleBuilding::OnDisable() { tween::Kill(Object()); }

void DestructibleBuilding::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    ActivatePhaseInstant(DamageToPhaseIndex());
    // A record that is already dead gets its collider switched off here, as `OnUnitDied` is not
    // called for it.
    SetSolid(!IsDead());
}

void DestructibleBuilding::TakeDamage(int amount) {
    BaseUnitMono::TakeDamage(amount);
    // A listener of `OnDead` may have returned the object to the pool during the call above, and
    // no shake or flash should start there.
    if (!Object()->IsActiveInHierarchy()) return;
    if (DamageToPhaseIndex() != _lastDamageIndex) ActivatePhaseRigidbodies(DamageToPhaseIndex());

    // Killing a shake puts the object back, so the next one starts from rest.
    tween::Kill(Object());
    tween::ShakePosition(this, Object(), kShakeHeight * kUp, kShakeSeconds, 1, 90);
    SetHitMaterial();
    // The earlier delay would cut this flash short: with hits at 0 and 0.08 s, the flash would end
    // at 0.1 instead of 0.18.
    _hitMatTween.Kill();
    _hitMatTween = tween::Delay(this, kFlashSeconds, [this] { SetDefaultMaterial(); }).Unscaled();
}

void DestructibleBuilding::OnUnitDied() {
    SetSolid(false);
    if (!destructionBoxCollider) return;
    const Bounds box = destructionBoxCollider->WorldBounds();
    const Quat rotation = destructionBoxCollider->Object()->Rotation();
    for (const Collider* collider :
         physics::OverlapBox(box.Center(), box.Size() / 2.f, rotation, destructionCastLayer)) {
        auto* unit = collider->Object()->Get<BaseUnitMono>();
        // Deals full health, however much the unit has left. A building caught in the box can fall
        // in turn and strike its own surroundings. This one already counts as dead and is passed
        // over, which keeps two buildings from striking each other without end.
        if (unit && !unit->IsDead()) unit->TakeDamage(unit->Stats().maxHealth);
    }
}

void DestructibleBuilding::SetSolid(bool isSolid) { Object()->Require<Collider>()->SetEnabled(isSolid); }

// Phases

int DestructibleBuilding::DamageToPhaseIndex() const {
    // The cast rounds down. With four phases, a health ratio of 0.5 gives 1.5 and so phase 1, and
    // phase 3 appears only when the ratio reaches 0.
    return static_cast<int>(Clamp01(1 - Stats().healthRatio()) * static_cast<float>(phases.size() - 1));
}

void DestructibleBuilding::ActivatePhaseInstant(int index) {
    ResetAllPhases();
    PhaseInstant(index);
}

void DestructibleBuilding::ActivatePhaseRigidbodies(int index) {
    ResetAllPhases();
    ActivatePhase(index);
}

void DestructibleBuilding::ResetAllPhases() {
    for (const DestructionPhase& phase : phases) {
        phase.phaseRoot->SetActive(false);
        for (const LoosePiece& piece : phase.phaseRigidbodies) {
            // The tween goes first, or a shrink still running would scale the piece again after it
            // is put back and then switch it off.
            tween::Kill(piece.Object());
            piece.PutBack();
            piece.Object()->SetActive(true);
        }
    }
}

void DestructibleBuilding::PhaseInstant(int index) {
    // `at` throws for an index outside the phases.
    const DestructionPhase& phase = phases.at(index);
    _lastDamageIndex = index;
    for (const LoosePiece& piece : phase.phaseRigidbodies) piece.Object()->SetActive(false);
    phase.phaseRoot->SetActive(true);
}

void DestructibleBuilding::ActivatePhase(int index) {
    const DestructionPhase& phase = phases.at(index);
    _lastDamageIndex = index;
    // The root is switched on before the throw, so the pieces are active when the force reaches
    // them.
    phase.phaseRoot->SetActive(true);
    for (const LoosePiece& piece : phase.phaseRigidbodies) {
        // The blast is centred one unit above the building's position.
        piece.Throw(kDebrisForce, Object()->Position() + kUp, kDebrisRadius, kDebrisUpwards);
        SceneObject* object = piece.Object();
        // If the next phase begins sooner, `ResetAllPhases` kills this tween and puts the piece
        // back.
        tween::Scale(this, object, 0.f, kDebrisShrinkSeconds).After(kDebrisSeconds).OnComplete([object] {
            object->SetActive(false);
        });
    }
    for (ParticleSystem* effect : phase.phaseParticleSystems) effect->Play();
}

void DestructibleBuilding::SetHitMaterial() {
    for (MeshRenderer* renderer : meshRenderers) renderer->material = hitMaterial;
}

void DestructibleBuilding::SetDefaultMaterial() {
    for (MeshRenderer* renderer : meshRenderers) renderer->material = defaultMaterial;
}

}  // namespace fb
