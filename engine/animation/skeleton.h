#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// One entry for each part of a `Skeleton`. A pose that is too short has the remaining parts at rest.
using SkeletonPose = std::vector<PartPose>;

/// The objects below one root that clips move, with their poses at rest. A clip's paths are resolved when it is first
/// sampled, and only channels that some clip has used are ever written.
class Skeleton {
public:
    /// Every object below `root` that a clip's path names.
    static std::vector<SceneObject*> FindParts(const SceneObject& root, std::string_view path);

    void SetRoot(SceneObject* root) { _root = root; }

    /// Lays the clip over the pose, by a weight from 0 to 1.
    void Sample(const AnimationClip& clip, float phase, SkeletonPose& pose, float weight = 1);
    /// Adds the clip's motion to the pose.
    void SampleAdditive(const AnimationClip& clip, float phase, SkeletonPose& pose, float weight);
    /// Makes the pose give that object this local rotation.
    void SetLocalRotation(SceneObject* object, Quat rotation, SkeletonPose& pose);
    /// Moves a pose a share of the way towards another.
    static void Blend(SkeletonPose& pose, const SkeletonPose& towards, float share);

    /// Writes the pose to the objects.
    void Apply(const SkeletonPose& pose) const;

private:
    struct Part {
        Handle<SceneObject> object;
        PartPose rest;
        bool moves = false, turns = false, scales = false;
    };
    struct Link {
        const ClipTrack* track;
        size_t part;
    };
    struct Binding {
        const AnimationClip* clip;  // The assets keep every clip for as long as the engine runs.
        std::vector<Link> links;
    };

    const std::vector<Link>& LinksOf(const AnimationClip& clip, SkeletonPose& pose);
    size_t IndexOf(SceneObject* object);

    SceneObject* _root = nullptr;
    std::vector<Part> _parts;
    std::vector<Binding> _bindings;
};

}  // namespace fb
