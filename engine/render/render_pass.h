#pragma once

#include <glm/glm.hpp>

namespace fb {

/// Where a frame is seen from, and how large it is.
struct RenderView {
    glm::mat4 view{1};        ///< World to camera space: x right, y up, z forward.
    glm::mat4 projection{1};  ///< Camera space to GL's clip space.
    glm::ivec2 size{0, 0};    ///< In pixels.

    glm::mat4 ViewProjection() const { return projection * view; }
    glm::vec3 Right() const { return {view[0][0], view[1][0], view[2][0]}; }
    glm::vec3 Up() const { return {view[0][1], view[1][1], view[2][1]}; }
    glm::vec3 Forward() const { return {view[0][2], view[1][2], view[2][2]}; }
};

/// Drawing that another system adds to each frame; see `RenderSystem::AddPass`. It is only called when there is a GL
/// context, with the target and the viewport already set.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// After everything transparent in the world, with the world's depth still there to test against.
    virtual void DrawWorld(const RenderView&) {}
    /// Over the finished world.
    virtual void DrawOverlay(const RenderView&) {}
};

}  // namespace fb
