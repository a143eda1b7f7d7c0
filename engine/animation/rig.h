#pragma once

#include "engine/animation/skeleton.h"

namespace fb {

/// Adjusts the pose of the nearest `Animator` at or above its object, after the layers and in hierarchy order.
class PoseModifier : public Component {
public:
    virtual void Modify(Skeleton& skeleton, SkeletonPose& result) const = 0;
};

/// Draws parts, such as the arms, towards a pose.
class Rig : public PoseModifier {
public:
    AnimationClipRef pose;  ///< Its first frame counts.
    float weight = 0;
    bool additive = false;  ///< Adds the pose to what is there, as a recoil does.

    void Modify(Skeleton& skeleton, SkeletonPose& result) const override;
    void ListFields(Fields& fields) override;
};

/// Takes the upper body over from the animator while `ikActive` is set.
class IKControl : public PoseModifier {
public:
    bool ikActive = false;
    bool allowSpineRot = false;
    Handle<SceneObject> spine;
    Quat spineRotation = kNoRotation;  ///< In the space of the spine's parent.
    Quat spineOffset = kNoRotation;    ///< Turns further, for a model that does not aim along its spine's +z.
    AnimationClipRef pose;             ///< Where head, hands and feet are held, if anywhere. Its first frame counts.

    void Modify(Skeleton& skeleton, SkeletonPose& result) const override;
    void ListFields(Fields& fields) override;
};

}  // namespace fb
