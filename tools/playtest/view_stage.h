#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene_object.h"

namespace fb {

class Engine;

/// How a subject is shown.
struct Staging {
    /// How long its clips and effects have run.
    float seconds = 0.25f;
    /// A clip to play on it; empty for none.
    std::string clip;
    /// The (x, z) of the ground to look at, as the play camera would. Without it the subject fills the picture.
    std::optional<Vec2> focus;
    /// Half the height of the view, when there is a focus.
    float orthographicSize = 15;
};

/// One model, template, screen or scene, set up on a lawn for as long as this exists, without its game components.
class ViewStage {
public:
    /// Throws `DataError` when the asset is bad.
    ViewStage(Engine& engine, const std::string& asset, const Staging& staging);
    ~ViewStage();
    ViewStage(const ViewStage&) = delete;

    /// A screen or a piece of one.
    bool IsOnCanvas() const { return _isOnCanvas; }
    /// Small enough to be worth turning round.
    bool IsObject() const;
    int TriangleCount() const;

    /// From the play camera's angle, with the subject turned by `turn` degrees.
    Screenshot Shoot(glm::ivec2 size, float turn, const std::string& label);

private:
    void Animate();
    void Aim(float aspect) const;

    Engine& _engine;
    Staging _staging;
    Handle<SceneObject> _root;
    Handle<SceneObject> _turntable;
    bool _isOnCanvas = false;
};

}  // namespace fb
