#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

/// Makes its object follow another one without becoming its child. It destroys itself when disabled.
/// To let go, disable it: `Destroy` alone would leave it following until the end of the frame.
class FakeChild : public Component {
public:
    enum class UpdateType { UPDATE, FIXED, LATE };

    Handle<SceneObject> fakeParent;
    UpdateType updateType = UpdateType::UPDATE;

    /// Keeps the present position. Follow it with `SetLocalPosRot`, which gives the rotation.
    void SetFakeParent(SceneObject* parent, UpdateType type);
    void SetLocalPosRot(Vec3 position, Quat rotation);
    /// The world pose that it gives its object.
    Vec3 LocalPosition() const;
    Quat LocalRotation() const;
    void RecalculateLocalPosition();
    void ApplyPositionFromParent();

private:
    void OnDisable() override { Destroy(); }
    void OnPhysicsStep() override { FollowIn(UpdateType::FIXED); }
    void OnUpdate() override { FollowIn(UpdateType::UPDATE); }
    void OnLateUpdate() override { FollowIn(UpdateType::LATE); }
    void FollowIn(UpdateType phase);

    Vec3 _localPos = kZero;
    Quat _localRot{0, 0, 0, 0};
};

}  // namespace fb
