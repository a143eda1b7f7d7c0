/*
 * Shows the objects of one weapon type, hides those of the others and remembers the choice. At
 * creation the objects go under the hand before the default weapon is selected.
 */
#include "game/entities/weapons/weapon_list.h"

#include "engine/scene/scene_object.h"
#include "game/entities/weapons/base_weapon.h"

namespace fb {

void WeaponMap::ListFields(Fields& fields) {
    fields("weaponObjectsToEnable", weaponObjectsToEnable)("baseWeapon", baseWeapon)("weaponType", weaponType);
}

void WeaponMap::SetShown(bool isShown) const {
    for (SceneObject* object : weaponObjectsToEnable) object->SetActive(isShown);
}

void WeaponList::ListFields(Fields& fields) {
    fields("weaponMaps", weaponMaps)("defaultWeapon", defaultWeapon)("weaponGrabSource", weaponGrabSource);
}

void WeaponList::OnCreate() {
    SetWeaponParents();
    EnableWeapon(defaultWeapon);
}

void WeaponList::SetWeaponParents() {
    if (!weaponGrabSource) return;
    for (const WeaponMap& map : weaponMaps)
        for (SceneObject* object : map.weaponObjectsToEnable) object->SetParent(weaponGrabSource, Keep::LocalPose);
}

void WeaponList::EnableWeapon(WeaponType type) {
    // The loop runs to the end because the other entries must be hidden too. If two entries share
    // the type, both are shown and the later one is selected. An object listed in several entries
    // ends up as the last of them sets it.
    for (size_t i = 0; i < weaponMaps.size(); ++i) {
        const WeaponMap& map = weaponMaps[i];
        map.SetShown(map.weaponType == type);
        if (map.weaponType != type) continue;
        _currentSelectedWeapon = map.baseWeapon;
        _lastSelectedWeapon = i;
    }
}

void WeaponList::AutoFindWeaponGrabSource() { weaponGrabSource = Object()->Parent()->FindDescendant("WeaponPos"); }

}  // namespace fb
