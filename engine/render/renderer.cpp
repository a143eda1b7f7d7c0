/*
 * Keeps the render system's list of enabled renderers, in which each one remembers its slot so
 * that it can leave without a search.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

namespace fb {

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(Object()->WorldMatrix()); }

void Renderer::OnEnable() {
    auto& renderers = RenderSystem::Get()._renderers;
    _slot = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    auto& renderers = RenderSystem::Get()._renderers;
    // The last renderer fills the gap, so the list does not keep its order. If this is the last
    // one, it just replaces itself.
    renderers[_slot] = renderers.back();
    renderers[_slot]->_slot = _slot;
    renderers.pop_back();
}

}  // namespace fb
