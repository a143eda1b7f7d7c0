/*
 * Shows a base building at its record's level. SetVo stores the record through the subclass and
 * then calls OnUnitVoSet, which shows the level without effects and binds the purse. Later changes
 * arrive through OnUnitVoUpdated, which also plays the effects of a root that has just appeared.
 * Both paths go through ShowLevel.
 */
#include "game/entities/buildings/base_hq_building_mono.h"

#include "engine/render/particle_system.h"
#include "game/core/records/clamped.h"
#include "game/entities/animation/upgrade_animation.h"
#include "game/entities/buildings/economy_links.h"

namespace fb {

void PooledBuildingMono::TakeDamage(int) { throw std::logic_error("Not implemented: a building takes no damage"); }

void PooledBuildingMono::Heal(int) { throw std::logic_error("Not implemented: a building cannot be healed"); }

int BaseHqBuildingMono::Level() const {
    const auto vo = GetHqBuildingVo();
    return vo ? vo->buildingStatsVo->buildingLevel : 0;
}

void BaseHqBuildingMono::OnEnable() {
    baseBaseCurrencyStacker = Object()->GetInChildren<IBindableStacker>(Inactive::Include);
}

void BaseHqBuildingMono::SetVo(std::shared_ptr<BaseGameEntityVo> vo) {
    auto record = std::dynamic_pointer_cast<HqBuildingVo>(vo);
    // Stored before the check, so a null record or one of no base building clears the field and
    // then throws.
    SetHqBuildingVo(record);
    if (!record) throw std::invalid_argument(Object()->Name() + " needs an HqBuildingVo");
    OnUnitVoSet(record);
}

void BaseHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseEntityMono::OnUnitVoSet(vo);
    // A building without level roots stops here, so its stacker is not bound either.
    if (levelVisualRoots.empty()) return;

    ShowLevel(false);
    if (baseBaseCurrencyStacker) baseBaseCurrencyStacker->BindCurrencyVo(GetHqBuildingVo()->currencyVo);
}

void BaseHqBuildingMono::OnUnitVoUpdated() {
    BaseEntityMono::OnUnitVoUpdated();
    if (const SceneObject* newRoot = ShowLevel(refreshSameVisualWhenUpdated)) PlayLevelEffects(newRoot);
}

// With three roots, going from level 1 to 2 returns the last root, while going from 2 to 3 returns
// null, as the same root stays shown.
SceneObject* BaseHqBuildingMono::ShowLevel(bool restartsShownRoot) {
    const auto vo = GetHqBuildingVo();
    if (!vo || levelVisualRoots.empty()) return nullptr;

    const bool isVisible = vo->buildingStatsVo->shouldBeVisible;
    SceneObject* current = ClampedAt(levelVisualRoots, Level());
    // Must be read before the loop, which may switch the root off and on again.
    const bool wasShown = current->IsActive();
    for (SceneObject* root : levelVisualRoots) {
        if (root != current || restartsShownRoot) root->SetActive(false);
        if (root == current) root->SetActive(isVisible);
    }
    if (builtRoot) builtRoot->SetActive(isVisible && Level() > 0);
    return isVisible && !wasShown ? current : nullptr;
}

void BaseHqBuildingMono::PlayLevelEffects(const SceneObject* root) const {
    if (autoFindParticlesToPlay)
        for (ParticleSystem* particles : root->GetAllInChildren<ParticleSystem>()) particles->Play();
    for (IUpgradeAnimation* animation : root->GetAllInChildren<IUpgradeAnimation>()) animation->Play();
}

void BaseHqBuildingMono::ListFields(Fields& fields) {
    BaseEntityMono::ListFields(fields);
    fields("refreshSameVisualWhenUpdated", refreshSameVisualWhenUpdated);
    fields("autoFindParticlesToPlay", autoFindParticlesToPlay);
    fields("levelVisualRoots", levelVisualRoots)("builtRoot", builtRoot);
}

}  // namespace fb
