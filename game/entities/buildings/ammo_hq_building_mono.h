#pragma once

#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class MeshRenderer;
class Text;

/// The press that turns each grey tag into two pieces of ammunition. Its per-level tables cover every level, and each
/// root from level 1 on has a "WeaponFactory" with a "Press_Head" and a "Press_Cylinder".
class AmmoHqBuildingMono : public BaseHqBuildingMono {
public:
    /// One for each piece that fits at the top level.
    std::vector<Handle<MeshRenderer>> ammoVisuals;
    std::vector<Material> ammoMaterials;
    /// The counter and the piles.
    Handle<SceneObject> variablesRoot;
    Handle<Text> countText;
    TemplateRef pfCoinTagRef;
    /// Made once, for the top level's capacity.
    std::vector<Handle<SceneObject>> tagVisuals;
    /// Tags go on these two in turn.
    Handle<SceneObject> stackPointA;
    Handle<SceneObject> stackPointB;
    std::shared_ptr<AmmoBuildingVo> ammoBuildingVo;
    /// The anvil.
    Handle<SceneObject> animationStartRefPoint;
    Handle<SceneObject> pressStick;
    Handle<SceneObject> press;
    /// Seconds for one tag, per level.
    std::vector<float> weaponGenerateTime;
    std::vector<int> maxTagCapacity;
    /// The press rests while this much ammunition is ready.
    std::vector<int> maxWeaponCapacity;

    bool TempHasCapacity() const;
    /// Adds one tag if there is room. Unless instant, it flies in from that world pose.
    void TempAddGreyTag(const TransformVo& from, bool isInstant);
    /// Shows the ammunition and the count of tags.
    void UpdateAmmoVisuals();
    /// Shows the tags.
    void TempUpdateCoins();
    /// Pulses the price on the current level's pad.
    void ShowUpgradeHint();
    /// Makes one more tag visual, at a world pose.
    void AddGreyTag(const TransformVo& pose);

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return ammoBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(ammoBuildingVo, vo); }
    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override { GenerateTagVisuals(); }
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    void GenerateTagVisuals();
    SceneObject* MakeTag(SceneObject* parent);
    void ShowLevelState();
    void UpdateCountText();

    Routine Produce();
    bool CanProduce() const;
    void PlayGrabAnimation(float seconds);
    void PlayAmmoAnimation(float slideSeconds, float landSeconds);
};

}  // namespace fb
