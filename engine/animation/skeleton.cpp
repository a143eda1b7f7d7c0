/*
 * Turns clips into changes relative to each part's rest pose, and writes them to the scene. The
 * first sampling of a clip finds its parts and records their rest; later calls reuse those links.
 * Sampling, adding and blending touch only the pose, and `Apply` alone moves objects, so several
 * clips can be combined before it.
 */
#include "engine/animation/skeleton.h"

namespace fb {
namespace {

// Levels may be left out of a path: "a/b" finds each b at any depth below an a. The search does
// not go on below an object that matches the whole path.
void CollectParts(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& found) {
    const size_t slash = path.find('/');
    for (SceneObject* child : parent.Children()) {
        const bool matches = child->Name() == path.substr(0, slash);
        if (matches && slash == std::string_view::npos) {
            found.push_back(child);
        } else {
            CollectParts(*child, matches ? path.substr(slash + 1) : path, found);
        }
    }
}

const PartPose kAtRest;

}  // namespace

std::vector<SceneObject*> Skeleton::FindParts(const SceneObject& root, std::string_view path) {
    std::vector<SceneObject*> found;
    CollectParts(root, path, found);
    return found;
}

// The first request takes the object's present transform as its rest, so it must come before
// anything has moved the object. Parts are only appended, which keeps the indices in links and
// poses valid.
size_t Skeleton::IndexOf(SceneObject* object) {
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i].object == object) return i;
    }
    _parts.push_back({object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
    return _parts.size() - 1;
}

const std::vector<Skeleton::Link>& Skeleton::LinksOf(const AnimationClip& clip, SkeletonPose& pose) {
    auto binding = std::ranges::find(_bindings, &clip, &Binding::clip);
    if (binding == _bindings.end()) {
        binding = _bindings.insert(binding, {&clip, {}});
        for (const ClipTrack& track : clip.Tracks()) {
            for (SceneObject* object : FindParts(*_root, track.path)) {
                binding->links.push_back({&track, IndexOf(object)});
                // Taken only after `IndexOf`, which may grow `_parts` and move its elements.
                Part& part = _parts[binding->links.back().part];
                part.moves |= !track.positions.empty();
                part.turns |= !track.rotations.empty();
                part.scales |= !track.scales.empty();
            }
        }
    }
    // Needed on each call, as another clip may have added parts since this pose was made.
    pose.resize(_parts.size());
    return binding->links;
}

void Skeleton::Sample(const AnimationClip& clip, float phase, SkeletonPose& pose, float weight) {
    for (const auto& [track, part] : LinksOf(clip, pose)) {
        if (weight >= 1) {
            track->Sample(phase, pose[part]);
        } else {
            // Starts from the present pose, so whatever the track leaves alone blends with itself
            // and does not change.
            PartPose sampled = pose[part];
            track->Sample(phase, sampled);
            pose[part].BlendTo(sampled, weight);
        }
    }
}

void Skeleton::SampleAdditive(const AnimationClip& clip, float phase, SkeletonPose& pose, float weight) {
    for (const auto& [track, part] : LinksOf(clip, pose)) {
        PartPose added;
        track->Sample(phase, added);
        // A weight of 0.25 draws the motion 75% of the way back to rest before it is added.
        added.BlendTo(kAtRest, 1 - Clamp01(weight));
        pose[part].position += added.position;
        pose[part].rotation *= added.rotation;
        pose[part].scale *= added.scale;
    }
}

void Skeleton::SetLocalRotation(SceneObject* object, Quat rotation, SkeletonPose& pose) {
    const size_t index = IndexOf(object);
    _parts[index].turns = true;
    pose.resize(_parts.size());
    // Cancels the rest rotation that `Apply` multiplies in front, so the object ends up with
    // exactly the rotation asked for.
    pose[index].rotation = Inverse(_parts[index].rest.rotation) * Normalized(rotation);
}

void Skeleton::Blend(SkeletonPose& pose, const SkeletonPose& towards, float share) {
    if (pose.size() < towards.size()) pose.resize(towards.size());
    for (size_t i = 0; i < pose.size(); ++i) pose[i].BlendTo(i < towards.size() ? towards[i] : kAtRest, share);
}

void Skeleton::Apply(const SkeletonPose& pose) const {
    for (size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        SceneObject* object = part.object;
        if (!object) continue;
        const PartPose& change = i < pose.size() ? pose[i] : kAtRest;
        if (part.moves) object->SetLocalPosition(part.rest.position + change.position);
        if (part.turns) object->SetLocalRotation(part.rest.rotation * change.rotation);
        if (part.scales) object->SetLocalScale(part.rest.scale * change.scale);
    }
}

}  // namespace fb
