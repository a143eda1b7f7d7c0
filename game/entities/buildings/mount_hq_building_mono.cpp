/*
 * Shows either the area for buying a mount or the parked mount itself, as the record says. Both
 * are refreshed when a record is set or updated, and the start of a level puts a grabbed mount
 * back. The purchase has its own purse and stacker, apart from the building's.
 */
#include "game/entities/buildings/mount_hq_building_mono.h"

#include "game/entities/buildings/economy_links.h"
#include "services/hooks/panels.h"

namespace fb {

void MountHqBuildingMono::OnStart() {
    EditionPanels::levelStart.Add(this, &MountHqBuildingMono::SetMountVisualActive_);
}

void MountHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    purchaseMountCurrencyStacker->BindCurrencyVo(mountBuildingVo->mountPurchaseCurrencyVo);
    SetMountPurchaseAreaEnabled();
    SetMountVisualActive();
    // Setting a record leaves the whole building inactive, with its parts already prepared for
    // when it is switched on.
    Object()->SetActive(false);
}

void MountHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    SetMountPurchaseAreaEnabled();
    SetMountVisualActive();
}

void MountHqBuildingMono::SetMountPurchaseAreaEnabled() {
    for (const SceneObject* root : levelVisualRoots)
        if (SceneObject* area = root->Find("[PurchaseHolder]")) area->SetActive(!mountBuildingVo->isMountPresent);
}

void MountHqBuildingMono::SetMountVisualActive() {
    const bool isParked = mountBuildingVo->isMountPresent && !mountBuildingVo->isMountGrabbed;
    const MountType mount = mountBuildingVo->GetClampedMountForCurrentBuildingLevel();
    // At most one type of mount shows: the one for the building's level, and only while it is
    // present and not grabbed.
    for (const MountVisualMap& map : mountVisualMaps) map.visualRoot->SetActive(isParked && map.mountType == mount);
}

void MountHqBuildingMono::SetMountVisualActive_() {
    // A level can start before this building has a record.
    if (!mountBuildingVo) return;
    mountBuildingVo->isMountGrabbed = false;
    SetMountVisualActive();
}

void MountHqBuildingMono::MountVisualMap::ListFields(Fields& fields) {
    fields("mountType", mountType)("visualRoot", visualRoot);
}

void MountHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("mountVisualMaps", mountVisualMaps)("spawnMountDistance", spawnMountDistance);
    fields("purchaseMountCurrencyStacker", purchaseMountCurrencyStacker);
}

}  // namespace fb
