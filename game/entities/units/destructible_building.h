#pragma once

#include <vector>

#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/time/tween.h"
#include "game/entities/animation/loose_piece.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

class MeshRenderer;
class ParticleSystem;

/// One state of an obstacle's decay: its look, and the debris and effects that go off as it begins.
struct DestructionPhase {
    /// Takes the bodies and effects below `root`, as they stand.
    explicit DestructionPhase(SceneObject* root);

    Handle<SceneObject> phaseRoot;
    std::vector<LoosePiece> phaseRigidbodies;
    std::vector<Handle<ParticleSystem>> phaseParticleSystems;
};

/// A gate, tower, wall or barrier. It crumbles in phases, and its fall kills whoever is inside its destruction box.
/// Its template lists the roots of the phases, from whole to ruined, as "phases".
class DestructibleBuilding : public BaseUnitMono {
public:
    std::vector<DestructionPhase> phases;
    /// Found at creation when the template lists none.
    std::vector<Handle<MeshRenderer>> meshRenderers;
    /// May be missing, and need not be enabled.
    Handle<BoxCollider> destructionBoxCollider;
    LayerMask destructionCastLayer;
    Material defaultMaterial, hitMaterial;

    int DamageToPhaseIndex() const;
    /// Shows a phase with its debris already gone.
    void ActivatePhaseInstant(int index);
    /// Shows a phase and throws its debris.
    void ActivatePhaseRigidbodies(int index);
    void SelfDamage(int amount) { TakeDamage(amount); }
    void AutoFindMeshes();
    void AutoGeneratePhases(const std::vector<Handle<SceneObject>>& roots);

    void TakeDamage(int amount) override;
    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitDied() override;

    void ResetAllPhases();
    void PhaseInstant(int index);
    void ActivatePhase(int index);
    void SetSolid(bool isSolid);
    void SetHitMaterial();
    void SetDefaultMaterial();

    std::vector<Handle<SceneObject>> _phaseRoots;
    int _lastDamageIndex = 0;
    Tween _hitMatTween;
};

}  // namespace fb
