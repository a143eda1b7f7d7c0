#pragma once

#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

/// The building that provides the ground mount. Setting its record deactivates it: only its place and numbers are used.
class MountHqBuildingMono : public BaseHqBuildingMono {
public:
    /// The object that shows one kind of mount parked here.
    struct MountVisualMap {
        void ListFields(Fields& fields);

        MountType mountType{};
        Handle<SceneObject> visualRoot;
    };

    std::shared_ptr<MountBuildingVo> mountBuildingVo;
    std::vector<MountVisualMap> mountVisualMaps;
    /// How far along z from the building the player must walk for the mount to appear.
    float spawnMountDistance = 0;
    Handle<IBindableStacker> purchaseMountCurrencyStacker;

    /// Offers the purchase while there is no mount.
    void SetMountPurchaseAreaEnabled();
    /// Shows the level's mount while it is bought and not ridden.
    void SetMountVisualActive();
    /// Puts the mount back in its place.
    void SetMountVisualActive_();

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return mountBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(mountBuildingVo, vo); }
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
};

}  // namespace fb
