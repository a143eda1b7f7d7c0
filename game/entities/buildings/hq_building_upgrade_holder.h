#pragma once

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// Marks the pad inside a level's root. The unlock rules show or hide its object.
class HqBuildingUpgradeHolder : public Component {
public:
    Handle<SceneObject> lockedRoot;
    Handle<SceneObject> unlockedRoot;

    /// Takes the children named "Locked" and "Unlocked".
    void AutoFind() {
        lockedRoot = Object()->Find("Locked");
        unlockedRoot = Object()->Find("Unlocked");
    }
    void ListFields(Fields& fields) override { fields("lockedRoot", lockedRoot)("unlockedRoot", unlockedRoot); }
};

}  // namespace fb
