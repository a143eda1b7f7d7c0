#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"

namespace fb {

class PoseModifier;

/// Runs a controller's state machines over the parts below its object, and then the rigs that it finds there.
/// It never moves its own object. Disabling it resets parameters, states and parts.
class Animator : public Animated {
public:
    float speed = 1;

    /// Starts afresh with another controller.
    void SetController(AnimatorControllerRef controller);

    // A parameter that the controller lacks takes nothing, and reads as false or 0.
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }
    void SetFloat(AnimatorId id, float value);
    float GetFloat(AnimatorId id) const;
    /// Every layer sees it in this frame's animation phase; then it is dropped, used or not.
    void SetTrigger(AnimatorId id) { SetFloat(id, 1); }

    /// The state that a layer is in, or is fading to. Empty when there is no such layer.
    std::string_view CurrentStateName(int layer) const;

    void ListFields(Fields& fields) override;

private:
    /// One run of a state. It covers the runs before it as it fades in.
    struct Run {
        int state;
        float fadeSeconds = 0;
        float age = 0;
        float cycles = 0;

        float Weight() const { return age < fadeSeconds ? age / fadeSeconds : 1; }
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    void Reset();
    bool Applies(const AnimatorController::Transition& transition, const Run& run) const;
    void AnimateLayer(const AnimatorController::Layer& layer, std::vector<Run>& runs, float seconds);
    void AnimateRun(const AnimatorController::State& state, Run& run, float seconds, SkeletonPose& pose);
    void WeighMotions(const AnimatorController::State& state);

    AnimatorControllerRef _controller;
    std::vector<float> _values;
    std::vector<std::vector<Run>> _runs;  ///< For each layer, the newest last.
    std::vector<Handle<PoseModifier>> _modifiers;
    SkeletonPose _pose;

    // Working space, kept so that a frame allocates nothing.
    SkeletonPose _poseBelow, _runPose, _motionPose;
    std::vector<float> _weights;
};

}  // namespace fb
