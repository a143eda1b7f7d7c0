/*
 * Keeps world poses lazily: a setter stores the local value and marks the pose stale, and the next
 * read composes it again. Staleness travels down through `MarkPoseStale`, while `RefreshPose`
 * pulls fresh poses from the parents above. The world-space setters convert into the parent's
 * space and then use the local ones.
 */
#include <stdexcept>
#include <utility>

#include "engine/scene/scene_object.h"

namespace fb {
namespace {

/// Where a scale is zero there is nothing to undo, and the value stays.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(scale[axis]) > 1e-8f) value[axis] /= scale[axis];
    return value;
}

}  // namespace

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || !Life().IsAlive()) return;
    // A cycle would make every walk up the parents endless.
    if (parent && parent->IsSelfOrBelow(this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before the move, since afterwards these getters would answer for the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    MoveUnder(parent, OwnScene());
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // An object of world scale 6 under a parent of world scale 2 gets the local scale 3.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    RefreshActivity();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = Normalized(rotation);
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkPoseStale();
}

Quat SceneObject::Rotation() const {
    if (_isPoseStale) RefreshPose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * Normalized(rotation) : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// The count moves only in `RefreshPose`, so a stale pose is refreshed first. Otherwise a move
// would go unnoticed here.
uint32_t SceneObject::PoseVersion() const {
    if (_isPoseStale) RefreshPose();
    return _poseVersion;
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }

// Undoes the transforms from the root down, and at each object the position, then the rotation,
// then the scale. For a root at x = 1 with scale 2 and no rotation, world x = 5 gives (5 - 1) / 2
// = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    const Vec3 offset = inParent - _localPosition;
    return Unscale(_localRotation == kNoRotation ? offset : Inverse(_localRotation) * offset, _localScale);
}

// All below a stale object is stale too, so the walk can stop there, and it goes down only where a child has read
// its pose since.
void SceneObject::MarkPoseStale() {
    if (_isPoseStale) return;
    _isPoseStale = true;
    // By index, and each watcher only takes note.
    for (size_t i = 0; i < _poseWatchers.size(); ++i) _poseWatchers[i]->OnPoseChanged();
    if (!std::exchange(_hasFreshChild, false)) return;
    for (SceneObject* child : _children) child->MarkPoseStale();
}

void SceneObject::RefreshPose() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // This call also refreshes a stale parent, so it must come before the direct read of
        // `_worldRotation` below.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _isPoseStale = false;
    ++_poseVersion;
    // Without this the parent's next `MarkPoseStale` would stop short and leave this pose
    // outdated.
    if (_parent) _parent->_hasFreshChild = true;
}

}  // namespace fb
