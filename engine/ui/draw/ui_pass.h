#pragma once

#include <optional>

#include "engine/render/render_pass.h"
#include "engine/ui/art/art_cache.h"
#include "engine/ui/draw/paint_drawer.h"

namespace fb {

/// Draws the graphics in the world and the canvases: at most three draw calls a frame.
class UiPass : public RenderPass {
public:
    /// Joins the render system's frame. Throws when there is no font.
    UiPass();

    void DrawWorld(const RenderView& view) override;
    void DrawOverlay(const RenderView& view) override;

private:
    void Flush(const Mat4& toClipSpace, gl::Depth depth);

    ArtCache _art;
    Painter _painter;
    std::optional<PaintDrawer> _drawer;
};

/// Paints every canvas, back to front, in screen coordinates.
void PaintCanvases(Painter& painter, ArtCache& art);

}  // namespace fb
