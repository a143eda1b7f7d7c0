/*
 * Changes an already sampled pose in place: `Rig` lays or adds a clip's first frame by weight,
 * while `IKControl` overrides parts at full weight.
 */
#include "engine/animation/rig.h"

namespace fb {

void Rig::ListFields(Fields& fields) { fields("pose", pose)("weight", weight)("additive", additive); }

void Rig::Modify(Skeleton& skeleton, SkeletonPose& result) const {
    if (!pose || weight <= 0) return;
    if (additive) {
        skeleton.SampleAdditive(*pose, 0, result, weight);
    } else {
        skeleton.Sample(*pose, 0, result, weight);
    }
}

void IKControl::ListFields(Fields& fields) {
    fields("ikActive", ikActive)("allowSpineRot", allowSpineRot)("pose", pose);
    fields("spine", spine)("spineRotation", spineRotation)("spineOffset", spineOffset);
}

void IKControl::Modify(Skeleton& skeleton, SkeletonPose& result) const {
    if (!ikActive) return;
    if (pose) skeleton.Sample(*pose, 0, result);
    // Comes after the held pose, so that this rotation wins if that pose turns the spine as well.
    if (allowSpineRot && spine) skeleton.SetLocalRotation(spine, spineRotation * spineOffset, result);
}

}  // namespace fb
