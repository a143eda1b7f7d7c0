#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/gl.h"
#include "engine/render/render_pass.h"
#include "engine/render/screenshot.h"

namespace fb {

class Renderer;
class Window;
struct Atmosphere;

/// Draws the enabled renderers: shadows, solid meshes, see-through meshes, markings, pictures and particles, and then
/// the passes of other systems. With a headless window it only keeps its lists.
class RenderSystem : public Service<RenderSystem> {
public:
    explicit RenderSystem(Window& window);
    ~RenderSystem();

    /// False when the game runs headless, so that work which only shows can be skipped.
    static bool CanDraw();
    /// Passes run in the order added. `pass` must stay for as long as frames are drawn.
    static void AddPass(RenderPass& pass);

    /// Draws the world as it is now, and reads the picture back. Throws when headless.
    static Screenshot Capture();
    /// What the last drawn frame cost, shadows and UI included.
    static gl::Stats LastFrameStats() { return gl::FrameStats(); }

    /// The frame loop's side: draws and shows a frame.
    void EndFrame();

    /// Off, frames are only drawn by `Capture`: for runs that want a few pictures and no waiting.
    bool drawsEveryFrame = true;
    /// Off, each copy of a mesh, and each marking, picture or particle, gets a draw call of its own: for comparing.
    bool instancesMeshes = true;
    bool joinsFlatShapes = true;
    /// For what is only seen.
    RandomStream random;

private:
    friend class Environment;
    friend class Renderer;
    struct Pipeline;

    void Draw();
    void DrawWorld(const RenderView& view, const Atmosphere& atmosphere);

    Window& _window;
    std::unique_ptr<Pipeline> _pipeline;
    std::vector<Renderer*> _renderers;
    std::vector<const Atmosphere*> _atmospheres;
    std::vector<RenderPass*> _passes;
};

}  // namespace fb
