/*
 * Rasterises a sprite into a mipmapped texture on first request and keeps it under the sprite's
 * name, and scales pictures to fit a space.
 */
#include "engine/render/draw/picture_cache.h"

#include "engine/core/log.h"
#include "engine/ui/art/icon.h"

namespace fb {

const gl::Texture* PictureCache::Find(const Sprite& sprite) {
    const auto [entry, isNew] = _textures.try_emplace(sprite.name);
    std::optional<gl::Texture>& texture = entry->second;
    if (isNew) {
        // The entry exists before loading starts, so after a failure it stays empty and later
        // calls return null without another attempt.
        Guarded([&] {
            const Bitmap bitmap = sprite.Load().Rasterise();
            texture.emplace(glm::ivec2(bitmap.width, bitmap.height), gl::Texture::Format::Rgba, bitmap.pixels.data(),
                            true);
        });
    }
    return texture ? &*texture : nullptr;
}

Vec2 FitPicture(const gl::Texture& picture, Vec2 room) {
    const Vec2 shape = picture.Size();
    // The smaller ratio wins: a 200 by 100 picture in a 100 by 100 room is scaled by 0.5 to 100 by
    // 50.
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

}  // namespace fb
