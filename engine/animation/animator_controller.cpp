/*
 * Reads a controller in two steps: the Written structs take the data with its names, then one
 * LayerLinker per layer turns those names into indices and loaded clips. An unknown name therefore
 * fails at load time, with its layer in the message, and the animator can index states and
 * parameters directly while it runs. States are numbered in the sorted order of their names, not
 * in the order of the file.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/assets.h"

namespace fb {

using Controller = AnimatorController;

// The unnamed argument only selects this overload by its type. The names are built once, on the
// first call.
static const EnumNames& NamesOf(Controller::Kind) {
    using enum Controller::Kind;
    static const EnumNames names{{BOOL, "bool"}, {FLOAT, "float"}, {TRIGGER, "trigger"}};
    return names;
}

namespace {

// A state as the data writes it. In `clips` the key is a clip's path and the value is its point
// among the blend parameters; `time` names a parameter that scrubs the state.
struct WrittenState {
    std::string clip, time;
    std::vector<std::string> blend;
    std::map<std::string, Vec2> clips;
    float speed = 1;

    void ListFields(Fields& fields) {
        fields("clip", clip)("time", time)("blend", blend)("clips", clips)("speed", speed);
        fields.Check([this] {
            // `blend` and `clips` are both filled or both empty, and blending excludes a single
            // clip. A state with none of them passes: it has no motions and leaves the pose below
            // it as it is.
            const bool isSound = blend.empty() == clips.empty() && blend.size() <= 2 && (blend.empty() || clip.empty());
            return isSound ? "" : "a state has either a clip, or clips and one or two blend parameters";
        });
    }
};

struct WrittenTransition {
    std::vector<std::string> from, when;
    std::string to;
    bool atEnd = false;
    float fade = 0.12f;

    void ListFields(Fields& fields) { fields("from", from)("to", to)("when", when)("atEnd", atEnd)("fade", fade); }
};

struct WrittenLayer {
    std::string start;
    std::map<std::string, WrittenState> states;
    std::vector<WrittenTransition> transitions;

    void ListFields(Fields& fields) { fields("start", start)("states", states)("transitions", transitions); }
};

struct WrittenController {
    std::map<std::string, Controller::Kind> parameters;
    std::vector<WrittenLayer> layers;
    // The key is the path of a clip that the layers name, and the value is the clip played in its
    // place.
    std::map<std::string, AnimationClipRef> overrides;

    void ListFields(Fields& fields) { fields("parameters", parameters)("layers", layers)("overrides", overrides); }
};

/// Turns the names in one layer into indices and clips.
class LayerLinker {
public:
    // Stores references only, so the cursor, the written data and the controller must outlive the
    // linker.
    LayerLinker(const DataCursor& at, const WrittenController& written, const Controller& controller, size_t index)
        : _at(at), _written(written), _layer(written.layers[index]), _controller(controller), _index(index) {}

    Controller::Layer Link() const {
        Controller::Layer layer{.start = StateIndex(_layer.start)};
        for (const auto& [name, state] : _layer.states) layer.states.push_back(LinkState(name, state));
        for (const WrittenTransition& written : _layer.transitions)
            layer.transitions.push_back(LinkTransition(written));
        return layer;
    }

private:
    // Since this never returns, callers go on as if the name had been found.
    [[noreturn]] void Unknown(std::string_view what, std::string_view name) const {
        _at.Fail(fmt::format("layers[{}]: there is no {} \"{}\"", _index, what, name));
    }

    int StateIndex(const std::string& name) const {
        const auto state = _layer.states.find(name);
        if (state == _layer.states.end()) Unknown("state", name);
        // The place in the sorted map is also the place in `layer.states`, because Link adds the
        // states in the same order: with "idle" and "run", "run" is 1. Changing the order in one
        // of the two would make transitions lead to wrong states.
        return static_cast<int>(std::distance(_layer.states.begin(), state));
    }

    int ParameterIndex(std::string_view name) const {
        const int index = _controller.IndexOf(name);
        if (index == Controller::kNone) Unknown("parameter", name);
        return index;
    }

    AnimationClipRef Clip(const std::string& path) const {
        const auto replaced = _written.overrides.find(path);
        // A null override falls through to the clip that was named. When an override is used, the
        // replaced path is not checked, so that file need not exist.
        if (replaced != _written.overrides.end() && replaced->second) return replaced->second;
        if (!Assets::Exists(path)) Unknown("clip", path);
        return AnimationClip::Load(path);
    }

    Controller::State LinkState(const std::string& name, const WrittenState& written) const {
        Controller::State state{.name = name, .speed = written.speed};
        if (!written.clip.empty()) state.motions.push_back({Clip(written.clip)});
        if (!written.time.empty()) state.timeParameter = ParameterIndex(written.time);
        for (const std::string& parameter : written.blend) state.blendParameters.push_back(ParameterIndex(parameter));
        for (const auto& [path, at] : written.clips) {
            // With one blend parameter y is forced to 0, because WeighMotions then leaves the
            // second axis of its point at 0; another y would distort the weights.
            state.motions.push_back({Clip(path), {at.x, written.blend.size() == 2 ? at.y : 0}});
        }
        return state;
    }

    // Takes three forms: "name" for set, "!name" for not set, and "name > 0.5" or "name < 0.5" for
    // a comparison. The parts of a comparison need spaces between them: "speed>0.5" has none, so
    // all of it is looked up as a parameter's name and fails.
    Controller::Condition LinkCondition(const std::string& text) const {
        // Bools and triggers are stored as 0 or 1, so a threshold halfway tells them apart under
        // the strict comparisons in Animator::Applies.
        constexpr float kHalfSet = 0.5f;
        if (text.starts_with('!')) return {ParameterIndex(text.substr(1)), false, kHalfSet};
        if (text.find(' ') == std::string::npos) return {ParameterIndex(text), true, kHalfSet};

        std::string name, comparison;
        float threshold = 0;
        const bool isRead = !(std::istringstream(text) >> name >> comparison >> threshold).fail();
        if (!isRead || (comparison != ">" && comparison != "<")) Unknown("such condition as", text);
        return {ParameterIndex(name), comparison == ">", threshold};
    }

    Controller::Transition LinkTransition(const WrittenTransition& written) const {
        Controller::Transition transition{
            .to = StateIndex(written.to), .isAtEnd = written.atEnd, .fadeSeconds = written.fade};
        for (const std::string& name : written.from) transition.from.push_back(StateIndex(name));
        for (const std::string& text : written.when) {
            const Controller::Condition& condition = transition.conditions.emplace_back(LinkCondition(text));
            const bool isTrigger = _controller.parameters[condition.parameter].kind == Controller::Kind::TRIGGER;
            // Only waiting for a trigger to be set counts, so "!jump" does not mark the
            // transition. The mark lets a transition from any state restart the state that is
            // already running.
            transition.isTriggered |= isTrigger && condition.isAbove;
        }
        return transition;
    }

    const DataCursor& _at;
    const WrittenController& _written;
    const WrittenLayer& _layer;
    const Controller& _controller;
    size_t _index;
};

}  // namespace

AnimatorControllerRef AnimatorController::Load(std::string_view path) { return Assets::Shared<Controller>(path); }

int AnimatorController::IndexOf(AnimatorId id) const {
    const auto parameter = std::ranges::find(parameters, id, &Parameter::id);
    return parameter == parameters.end() ? kNone : static_cast<int>(parameter - parameters.begin());
}

void FieldCodec<Controller>::Read(const DataCursor& at, Controller& controller) {
    WrittenController written;
    ReadField(at, written);
    // Must be complete before the first layer is linked, because the linker looks parameters and
    // their kinds up in `controller`.
    for (const auto& [name, kind] : written.parameters) controller.parameters.push_back({AnimatorId(name), kind});
    for (size_t i = 0; i < written.layers.size(); ++i) {
        controller.layers.push_back(LayerLinker(at, written, controller, i).Link());
    }
}

void FieldCodec<AnimatorControllerRef>::Read(const DataCursor& at, AnimatorControllerRef& controller) {
    if (at.data.IsNull()) return controller.reset();
    if (!Assets::Exists(at.Text())) at.Fail(fmt::format("there is no animator \"{}\"", at.Text()));
    controller = Controller::Load(at.Text());
}

}  // namespace fb
