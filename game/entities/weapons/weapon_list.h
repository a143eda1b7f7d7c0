#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/enums/unit_enums.h"

namespace fb {

class BaseWeapon;

/// One weapon of a `WeaponList`, with the objects that show it.
struct WeaponMap {
    void SetShown(bool isShown) const;
    void ListFields(Fields& fields);

    std::vector<Handle<SceneObject>> weaponObjectsToEnable;
    Handle<BaseWeapon> baseWeapon;
    WeaponType weaponType = WeaponType::NONE;
};

/// The weapons that a unit carries, of which one is in use and shown.
class WeaponList : public Component {
public:
    std::vector<WeaponMap> weaponMaps;
    WeaponType defaultWeapon = WeaponType::NONE;
    /// The hand. When set, the weapons' objects move under it at creation.
    Handle<SceneObject> weaponGrabSource;

    BaseWeapon* CurrentSelectedWeapon() const { return _currentSelectedWeapon; }
    /// A type that is not carried hides them all, and leaves the selection as it was.
    void EnableWeapon(WeaponType type);
    void HideCurrentWeapon() { weaponMaps.at(_lastSelectedWeapon).SetShown(false); }
    void ShowCurrentWeapon() { weaponMaps.at(_lastSelectedWeapon).SetShown(true); }
    void AutoFindWeaponGrabSource();

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void SetWeaponParents();

    Handle<BaseWeapon> _currentSelectedWeapon;
    size_t _lastSelectedWeapon = 0;
};

}  // namespace fb
