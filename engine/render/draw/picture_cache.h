#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/gl.h"
#include "engine/ui/sprite.h"

namespace fb {

/// The icons that have been shown in the world, each in a texture of its own.
class PictureCache {
public:
    /// Null for an icon that cannot be loaded, which is logged once.
    const gl::Texture* Find(const Sprite& sprite);

private:
    std::map<std::string, std::optional<gl::Texture>> _textures;
};

/// The largest size of the picture's shape that fits into `room`.
Vec2 FitPicture(const gl::Texture& picture, Vec2 room);

}  // namespace fb
