/*
 * Collects what the enabled renderers show, draws it into an off-screen target, and then lets the
 * added passes draw on top. `EndFrame` does this for the window and `Capture` on demand, both
 * through `Draw`. Headless, `_pipeline` is null; `Draw` relies on its callers to have tested that.
 */
#include "engine/render/render_system.h"

#include "engine/camera/camera.h"
#include "engine/platform/window.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/frame_target.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/model/primitives.h"
#include "engine/render/renderer.h"

namespace fb {
namespace {

// Slightly below 0, so that the floor does not share a plane with surfaces at height 0.
constexpr float kFloorHeight = -0.02f;

}  // namespace

/// All that needs a GL context.
struct RenderSystem::Pipeline {
    Lighting lighting;
    DrawList list;
    std::optional<FrameTarget> target;
    Mesh floor{"Floor", primitives::Flat(std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}), {}};
};

RenderSystem::RenderSystem(Window& window)
    : random(Random::Branch("drawing")),
      _window(window),
      _pipeline(window.CanDraw() ? std::make_unique<Pipeline>() : nullptr) {}

RenderSystem::~RenderSystem() {
    // Members are destroyed after this body, so without the reset the pipeline would go only after
    // `ForgetContext`.
    _pipeline.reset();
    gl::ForgetContext();
}

bool RenderSystem::CanDraw() { return Get()._pipeline != nullptr; }

void RenderSystem::AddPass(RenderPass& pass) { Get()._passes.push_back(&pass); }

Screenshot RenderSystem::Capture() {
    if (!CanDraw()) throw std::logic_error("A headless game has no picture to capture");
    Get().Draw();
    return Get()._pipeline->target->Read();
}

void RenderSystem::EndFrame() {
    if (!_pipeline || !drawsEveryFrame) return;
    Draw();
    if (_window.IsVisible()) _pipeline->target->CopyToWindow();
    _window.Present();
}

void RenderSystem::Draw() {
    gl::FrameStats() = {};
    std::optional<FrameTarget>& target = _pipeline->target;
    // Made for the first frame, and again whenever the window's size has changed.
    if (!target || target->Size() != _window.Size()) target.emplace(_window.Size());

    // The atmosphere added last wins; with none, the defaults apply.
    const Atmosphere atmosphere = _atmospheres.empty() ? Atmosphere() : *_atmospheres.back();
    const Camera& camera = *Camera::Main();
    const RenderView view{camera.ViewMatrix(), camera.ProjectionMatrix(), target->Size()};
    DrawWorld(view, atmosphere);
    target->End();
    // Graphics smooth their own edges, and would only blur.
    for (RenderPass* pass : _passes) pass->DrawWorld(view);
    // A second loop, so that no pass draws its world part over another's overlay.
    for (RenderPass* pass : _passes) pass->DrawOverlay(view);
}

void RenderSystem::DrawWorld(const RenderView& view, const Atmosphere& atmosphere) {
    // These names bind by position, so they must follow the order of the fields in `Pipeline`.
    auto& [lighting, list, target, floor] = *_pipeline;
    lighting.Prepare(view, atmosphere);
    // The view and the frustum must be set before the renderers run, since particles read both
    // while they add themselves.
    list.view = view;
    list.inView = Frustum(view.ViewProjection());
    list.meshes.Begin(view, lighting);
    list.meshes.isInstancing = instancesMeshes;
    list.flats.Clear();
    list.flats.isJoining = joinsFlatShapes;
    for (const Renderer* renderer : _renderers) renderer->Draw(list);

    const Bounds& ground = lighting.GroundInView();
    // The floor mesh is 2 units wide, so scaling it by the ground's size covers twice the width in
    // view: 60 for a ground of 30.
    list.meshes.AddBackdrop(floor, Compose(WithY(ground.Center(), kFloorHeight), kNoRotation, WithY(ground.Size(), 1)),
                            ToVector(atmosphere.groundColor));

    list.meshes.DrawShadows();
    target->Begin(ToVector(atmosphere.clearColor));
    list.meshes.DrawOpaque();
    list.meshes.DrawTransparent();
    list.flats.Draw(view, lighting);
}

}  // namespace fb
