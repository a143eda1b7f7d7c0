/*
 * Runs the state machine of each layer and turns the clips of its states into one pose. In a frame
 * the layers work in order on the shared `_pose`, each starting from what the earlier ones left;
 * then triggers are cleared, the rigs adjust the pose and the skeleton takes it. A layer holds a
 * list of runs in which each newer run fades in over the older ones. Values and runs are created
 * when first needed.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"

namespace fb {

using Controller = AnimatorController;

void Animator::ListFields(Fields& fields) { fields("controller", _controller)("speed", speed); }

void Animator::OnEnable() {
    Animated::OnEnable();
    _modifiers.clear();
    for (PoseModifier* modifier : Object()->GetAllInChildren<PoseModifier>(Inactive::Include)) {
        // A modifier below a nested animator is left to that animator, so it is not applied twice.
        if (modifier->Object()->GetInParent<Animator>() == this) _modifiers.emplace_back(modifier);
    }
}

void Animator::OnDisable() {
    Animated::OnDisable();
    Reset();
}

void Animator::SetController(AnimatorControllerRef controller) {
    _controller = std::move(controller);
    Reset();
}

// Both lists are laid out by the controller's indices, so they must not survive a change of
// controller.
void Animator::Reset() {
    _values.clear();
    _runs.clear();
}

void Animator::SetFloat(AnimatorId id, float value) {
    const int index = _controller ? _controller->IndexOf(id) : Controller::kNone;
    if (index == Controller::kNone) return;
    _values.resize(_controller->parameters.size());
    // A NaN would fail every comparison and spread through the blend weights into the pose.
    _values[index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(AnimatorId id) const {
    const int index = _values.empty() ? Controller::kNone : _controller->IndexOf(id);
    return index == Controller::kNone ? 0 : _values[index];
}

std::string_view Animator::CurrentStateName(int layer) const {
    if (!_controller || layer < 0 || layer >= std::ssize(_controller->layers)) return {};
    const Controller::Layer& machine = _controller->layers[layer];
    // Before the first animated frame there are no runs, so the start state is reported.
    return machine.states[_runs.empty() ? machine.start : _runs[layer].back().state].name;
}

void Animator::Animate(float seconds) {
    _pose.clear();
    if (_controller) {
        // Conditions, blending and scrubbing index `_values` without a check, so it needs its full
        // size even if no parameter was ever set.
        _values.resize(_controller->parameters.size());
        if (_runs.empty()) {
            for (const Controller::Layer& layer : _controller->layers) _runs.push_back({Run{layer.start}});
        }
        for (size_t i = 0; i < _runs.size(); ++i) AnimateLayer(_controller->layers[i], _runs[i], seconds * speed);
        for (size_t i = 0; i < _values.size(); ++i) {
            if (_controller->parameters[i].kind == Controller::Kind::TRIGGER) _values[i] = 0;
        }
    }
    // The rigs run without a controller too, then starting from an empty pose. A handle may have
    // become null since OnEnable gathered it.
    for (const PoseModifier* modifier : _modifiers) {
        if (modifier && modifier->IsActiveAndEnabled()) modifier->Modify(_skeleton, _pose);
    }
    _skeleton.Apply(_pose);
}

bool Animator::Applies(const Controller::Transition& transition, const Run& run) const {
    // An empty `from` means any state. Such a transition normally skips the state it leads to, or
    // it would restart that state in each frame while its conditions hold. A triggered one may
    // restart it, because the trigger is dropped after the frame.
    const bool leadsOut = transition.from.empty() ? transition.to != run.state || transition.isTriggered
                                                  : std::ranges::count(transition.from, run.state) > 0;
    if (!leadsOut || (transition.isAtEnd && run.cycles < 1)) return false;
    return std::ranges::all_of(transition.conditions, [this](const Controller::Condition& condition) {
        const float value = _values[condition.parameter];
        return condition.isAbove ? value > condition.threshold : value < condition.threshold;
    });
}

void Animator::AnimateLayer(const Controller::Layer& layer, std::vector<Run>& runs, float seconds) {
    // The first transition that applies wins, so their order is their priority, and a layer takes
    // at most one per frame.
    for (const Controller::Transition& transition : layer.transitions) {
        if (!Applies(transition, runs.back())) continue;
        if (runs.size() > 1 && runs.back().Weight() == 0) runs.pop_back();  // Frozen time must not pile runs up.
        runs.push_back({transition.to, transition.fadeSeconds});
        break;
    }
    for (Run& run : runs) run.age += seconds;
    // Finds the newest run at full weight and drops the older ones, which it hides. base() points
    // one past the run found: of A, B, C with B complete, base() - 1 is B, and only A goes.
    const auto covering = std::find_if(runs.rbegin(), runs.rend(), [](const Run& run) { return run.Weight() >= 1; });
    if (covering != runs.rend()) runs.erase(runs.begin(), covering.base() - 1);

    // Saved before `_pose` is overwritten, so that parts which this layer's clips leave alone keep
    // the pose of the layers below.
    _poseBelow = _pose;
    AnimateRun(layer.states[runs.front().state], runs.front(), seconds, _pose);
    for (Run& run : std::span(runs).subspan(1)) {
        AnimateRun(layer.states[run.state], run, seconds, _runPose);
        Skeleton::Blend(_pose, _runPose, run.Weight());
    }
}

// Blended clips run through their cycles together, whatever their lengths, so that feet stay in step.
void Animator::AnimateRun(const Controller::State& state, Run& run, float seconds, SkeletonPose& pose) {
    WeighMotions(state);
    // A cycle lasts the weighted mean of the clips' lengths: 1 s and 2 s at weights 0.75 and 0.25
    // give 1.25 s. A state without clips counts as 1 s long, which avoids a division by 0 and lets
    // transitions at its end still happen.
    float length = state.motions.empty() ? 1 : 0;
    for (size_t i = 0; i < _weights.size(); ++i) length += _weights[i] * state.motions[i].clip->Length();
    const bool isScrubbed = state.timeParameter != Controller::kNone;
    run.cycles = isScrubbed ? Clamp01(_values[state.timeParameter]) : run.cycles + seconds * state.speed / length;

    pose = _poseBelow;
    float weightSoFar = 0;
    for (size_t i = 0; i < _weights.size(); ++i) {
        if (_weights[i] <= 0) continue;
        const AnimationClip& clip = *state.motions[i].clip;
        _motionPose = _poseBelow;
        // A scrubbed run is already clamped to 0 to 1 and skips PhaseAt, which would wrap 1 back
        // to 0 in a looping clip.
        _skeleton.Sample(clip, isScrubbed ? run.cycles : clip.PhaseAt(run.cycles), _motionPose);
        weightSoFar += _weights[i];
        // Dividing by the weight so far makes the successive blends add up to the weighted mean:
        // weights 0.5, 0.3 and 0.2 blend in by 1, 0.375 and 0.2.
        Skeleton::Blend(pose, _motionPose, _weights[i] / weightSoFar);
    }
}

// A clip's weight falls from 1 at its own point to 0 at the first other clip's in the direction of the parameters.
// The nearest clip always has at least a half, so the sum is never 0.
void Animator::WeighMotions(const Controller::State& state) {
    Vec2 point{0, 0};
    for (int axis = 0; axis < std::ssize(state.blendParameters); ++axis)
        point[axis] = _values[state.blendParameters[axis]];

    _weights.clear();
    float sum = 0;
    for (const Controller::Motion& motion : state.motions) {
        float weight = 1;
        for (const Controller::Motion& other : state.motions) {
            const Vec2 way = other.at - motion.at;
            // Motions at 0, 1 and 3 with the parameter at 1.5 get 0, 0.75 and 0.25. Motions at the
            // same point skip each other, as `way` would have no length, and end up with equal
            // weights.
            if (other.at != motion.at)
                weight = std::min(weight, 1 - glm::dot(point - motion.at, way) / glm::dot(way, way));
        }
        sum += _weights.emplace_back(std::max(weight, 0.f));
    }
    for (float& weight : _weights) weight /= sum;
}

}  // namespace fb
