/*
 * Recomputes the object's world pose from a parent's pose and a stored offset, in the one frame
 * phase chosen by updateType.
 */
#include "game/entities/animation/fake_child.h"

#include "engine/scene/scene_object.h"

namespace fb {

void FakeChild::SetFakeParent(SceneObject* parent, UpdateType type) {
    fakeParent = parent;
    updateType = type;
    // The offset is taken from where the object stands now, so the placement below does not shift
    // it.
    RecalculateLocalPosition();
    ApplyPositionFromParent();
}

void FakeChild::SetLocalPosRot(Vec3 position, Quat rotation) {
    _localPos = position;
    _localRot = rotation;
    ApplyPositionFromParent();
}

Vec3 FakeChild::LocalPosition() const { return fakeParent->TransformPoint(_localPos); }

Quat FakeChild::LocalRotation() const { return Normalized(fakeParent->Rotation() * _localRot); }

void FakeChild::RecalculateLocalPosition() {
    if (fakeParent) _localPos = fakeParent->InverseTransformPoint(Object()->Position());
}

void FakeChild::ApplyPositionFromParent() {
    if (fakeParent) Object()->SetPose(LocalPosition(), LocalRotation());
}

// All three frame callbacks come here, and the two that do not match do nothing.
void FakeChild::FollowIn(UpdateType phase) {
    if (phase == updateType) ApplyPositionFromParent();
}

}  // namespace fb
