#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace fb {

/// An animator parameter's name as a number. Make one once: `static constexpr AnimatorId IsAiming{"IsAiming"};`.
class AnimatorId {
public:
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}

    bool operator==(const AnimatorId&) const = default;

private:
    uint64_t _hash = 0xcbf29ce484222325;  // FNV-1a
};

struct AnimatorController;

/// A controller, or null. As a field it is the controller's asset path.
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

/// An animator's state machines, with every name resolved to an index. The file format is in docs/animation.md.
struct AnimatorController {
    static constexpr int kNone = -1;

    enum class Kind { BOOL, FLOAT, TRIGGER };

    struct Parameter {
        AnimatorId id;
        Kind kind;
    };
    struct Motion {
        AnimationClipRef clip;
        Vec2 at{0, 0};  ///< The blend parameters' values at which this clip plays alone.
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;
        std::vector<int> blendParameters;
        int timeParameter = kNone;
        float speed = 1;
    };
    /// Holds while the parameter is above the threshold, or else below it. Set bools and triggers are 1.
    struct Condition {
        int parameter;
        bool isAbove;
        float threshold;
    };
    struct Transition {
        std::vector<int> from;  ///< Empty for any state.
        int to;
        std::vector<Condition> conditions;
        bool isAtEnd;
        bool isTriggered;
        float fadeSeconds;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int start;
    };

    /// Read once and kept. Bad data throws `DataError`.
    static AnimatorControllerRef Load(std::string_view path);

    /// `kNone` when there is no such parameter.
    int IndexOf(AnimatorId id) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

template <>
struct FieldCodec<AnimatorController> {
    static void Read(const DataCursor& at, AnimatorController& controller);
};

template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(const DataCursor& at, AnimatorControllerRef& controller);
};

}  // namespace fb
