#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace fb {

class Image;

/// Spins its object about the forward axis, also while the game is paused.
class Rotate2D : public Component {
public:
    void ListFields(Fields& fields) override { fields("speed", speed); }

    /// Degrees a frame.
    float speed = 3;

private:
    void OnUpdate() override;
};

/// Shows its sprites in turn on the image of its object.
class UISpritesAnimation : public Component {
public:
    void ListFields(Fields& fields) override { fields("duration", duration)("sprites", sprites); }

    /// Seconds for all of the sprites.
    float duration = 1;
    std::vector<Sprite> sprites;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Image> _image;
    size_t _index = 0;
    float _timer = 0;
};

}  // namespace fb
