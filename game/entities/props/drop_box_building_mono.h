#pragma once

#include "game/entities/buildings/base_building_mono.h"

namespace fb {

class DropBox;

/// A supply crate full of grey tags. It keeps its record in step with what is seen, and can be restored from it.
class DropBoxBuildingMono : public BaseBuildingMono {
public:
    Handle<DropBox> dropBoxAnimation;
    /// The first stacker below it.
    Handle<IBindableStacker> baseBaseCurrencyStacker;
    /// Of the area that hands out the tags. It is off until the crate is open, or the magnet would reach inside.
    Handle<BoxCollider> coinBoxCollider;
    /// The collider's size without the magnet.
    Vec3 OriginalBoxColliderSize{2.25f, 0.8f, 2.25f};

    const std::shared_ptr<DropBoxBuildingVo>& GetDropBoxBuildingVo() const { return _dropBoxBuildingVo; }
    /// Whether it has landed.
    bool HasDropBoxAnimationCompleted() const;

    /// Makes it a crate that opens only after a rewarded ad, or a free one.
    void SetAd(bool showAd);
    void PlayDropAnimation();
    /// An ad crate asks for its ad first, and stays closed without the reward.
    void PlayOpenAnimation();

    // These change what is seen, and not the record.
    void MakeDropped();
    void MakeOpen();
    void ResetDropBox();

    void StartMagnet();
    void StopMagnet();

    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    /// Throws for a record of another kind.
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    void Open();
    void SetTagsInReach(bool areInReach);

    std::shared_ptr<DropBoxBuildingVo> _dropBoxBuildingVo;
};

}  // namespace fb
