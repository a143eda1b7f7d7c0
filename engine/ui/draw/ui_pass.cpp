/*
 * Has every visible graphic paint into one shared Painter and sends the triangles to GL in
 * batches. DrawWorld makes two batches, the first tested against the scene's depth and the second
 * over everything; DrawOverlay adds the canvases as one more. Flush ends each batch and clears the
 * painter, so that triangles, tint and clip do not carry over to the next.
 */
#include "engine/ui/draw/ui_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/ui.h"
#include "engine/ui/world_graphics.h"

namespace fb {

namespace {

// Both fringes are in the graphic's own units, before its transform, hence the much smaller one
// for the world.
constexpr float kCanvasFringe = 3;
constexpr float kWorldFringe = 0.06f;
/// Towards the camera, so that a graphic laid on a surface does not flicker with it.
constexpr float kLift = 0.04f;
/// A graphic whose origin lies this many half screens from the middle is taken to be out of sight.
constexpr float kSightLimit = 2;

struct PlacedGraphic {
    WorldGraphic* graphic;
    Mat4 placement;
    /// Sorts back to front.
    std::tuple<int, bool, float> rank;
};

/// From the graphic's plane to the world.
Mat4 PlacementOf(WorldGraphic& graphic, const RenderView& view) {
    const SceneObject& object = *graphic.AsGraphic().Object();
    Mat4 placement = object.WorldMatrix();
    // The graphic's up direction now runs along the object's z axis, which lays it flat.
    if (graphic.facing == WorldGraphic::Facing::GROUND) std::swap(placement[1], placement[2]);
    if (graphic.facing == WorldGraphic::Facing::CAMERA) {
        // Only the lengths of the object's axes are kept, so its scale still counts but its
        // rotation does not.
        placement[0] = Vec4(view.Right() * Length(Vec3(placement[0])), 0);
        placement[1] = Vec4(view.Up() * Length(Vec3(placement[1])), 0);
    }
    placement[3] -= Vec4(view.Forward() * kLift, 0);
    return placement;
}

std::vector<PlacedGraphic> WorldGraphicsInSight(const RenderView& view) {
    const Mat4 toClipSpace = view.ViewProjection();
    std::vector<PlacedGraphic> placed;
    for (WorldGraphic* graphic : Ui::Get().worldGraphics) {
        const Mat4 placement = PlacementOf(*graphic, view);
        const Vec4 origin = toClipSpace * placement[3];
        // The screen's edge is at x = w, so a wide graphic whose origin is just outside is still
        // painted. Behind a perspective camera w is negative and the test always holds.
        if (std::max(std::abs(origin.x), std::abs(origin.y)) > kSightLimit * origin.w) continue;
        const bool isUpright = graphic->facing != WorldGraphic::Facing::GROUND;
        // Within one order, graphics on the ground come before upright ones, then the farther
        // before the nearer: depths 10 and 4 sort as -10 and -4. The stable sort keeps ties in
        // list order.
        placed.push_back({graphic, placement, {graphic->order, isUpright, -Dot(placement[3], view.Forward())}});
    }
    std::ranges::stable_sort(placed, {}, &PlacedGraphic::rank);
    return placed;
}

}  // namespace

UiPass::UiPass() { RenderSystem::AddPass(*this); }

void UiPass::DrawWorld(const RenderView& view) {
    const std::vector<PlacedGraphic> placed = WorldGraphicsInSight(view);
    // Depth testing is set for a whole draw call, so the graphics on top need a batch of their
    // own.
    for (const bool isOnTop : {false, true}) {
        _painter.fringe = kWorldFringe;
        for (const auto& [graphic, placement, rank] : placed) {
            if (graphic->alwaysOnTop != isOnTop) continue;
            _painter.transform = placement;
            graphic->AsGraphic().Paint(_painter, _art, Rect::Centred(graphic->offset, graphic->Extent()));
        }
        Flush(view.ViewProjection(), isOnTop ? gl::Depth::Off : gl::Depth::Test);
    }
}

void UiPass::DrawOverlay(const RenderView&) {
    PaintCanvases(_painter, _art);
    Flush(glm::ortho(0.f, Input::ScreenSize().x, 0.f, Input::ScreenSize().y), gl::Depth::Off);
}

void UiPass::Flush(const Mat4& toClipSpace, gl::Depth depth) {
    if (!_painter.Triangles().empty()) {
        // GL objects are first made when there is something to draw.
        if (!_drawer) _drawer.emplace();
        _drawer->Upload(_art.Pictures(), _art.font.GetAtlas());
        _drawer->Draw(_painter.Triangles(), toClipSpace, depth);
    }
    _painter.Clear();
}

void PaintCanvases(Painter& painter, ArtCache& art) {
    // Depth means nothing on a canvas, though a position taken from a camera has some.
    const Mat4 flatten = Compose(kZero, kNoRotation, {1, 1, 0});
    painter.fringe = kCanvasFringe;
    for (const ShownObject& shown : ListShownObjects(Ui::Get().canvases)) {
        for (Graphic* graphic : shown.object->GetAll<Graphic>()) {
            // A world graphic below a canvas is left to DrawWorld, or it would appear twice.
            if (!graphic->IsEnabled() || dynamic_cast<WorldGraphic*>(graphic)) continue;
            // Applied from right to left: the object's place, then the dip of a held button, then
            // the loss of depth.
            painter.transform = flatten * shown.dip * shown.object->WorldMatrix();
            painter.tint = shown.tint;
            painter.clip = shown.clip;
            graphic->Paint(painter, art, LocalRectOf(*shown.object));
        }
    }
}

}  // namespace fb
