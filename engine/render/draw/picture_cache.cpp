#include "engine/render/draw/picture_cache.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace fb {

const gl::Texture* PictureCache::Find(const std::string& name) {
    const auto [entry, isNew] = _textures.try_emplace(name);
    std::optional<gl::Texture>& texture = entry->second;
    if (isNew && !name.empty()) Guarded([&] { texture = RenderSystem::Get().loadPicture(name); });
    return texture ? &*texture : nullptr;
}

Vec2 FitPicture(const gl::Texture& picture, Vec2 room) {
    const Vec2 shape = picture.Size();
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

}  // namespace fb
