#pragma once

#include "engine/scene/component.h"

namespace fb {

class BaseHqBuildingMono;
class MeshRenderer;
struct Sprite;

/// Shows a pad as open, or as locked with the badge of the rank that opens it.
class HqBuildingUnlockAtLevelProgress : public Component {
public:
    /// By default the nearest above.
    Handle<BaseHqBuildingMono> baseHqBuildingMono;
    Handle<MeshRenderer> rankMesh;
    Handle<SceneObject> unlockedRoot;
    Handle<SceneObject> lockedRoot;

    /// Changes nothing while the building is hidden.
    void UpdateVisuals(const Sprite& rankTexture);
    void Validate();
    void ListFields(Fields& fields) override;
};

}  // namespace fb
