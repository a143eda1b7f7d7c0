/*
 * Sorts the mesh copies submitted for a frame into queues by pass and surface, then draws a queue
 * by uploading its copies and replaying them group by group. `Begin` must come first: it empties
 * the queues and stores the lighting and camera values that adding and drawing read. `Add` culls a
 * copy, picks its level of detail and routes it to the view queues, the shadow queue, both or
 * neither. The passes share one instance list and one buffer, so an upload is valid just until the
 * next queue is drawn.
 */
#include "engine/render/draw/mesh_batch.h"

#include <algorithm>

namespace fb {
namespace {

/// A copy whose box is at most this many pixels across is drawn with its mesh's distant surface.
constexpr float kDistantPixels = 40;

// The matrix arrives as three rows, its fourth being taken as 0, 0, 0, 1. A w of 1 moves points,
// and a w of 0 leaves translation out for directions. The ceiling is applied before the matrix, so
// it is a height in the mesh's own space. The instance locations must match those in `Select`.
const std::string kPlacement = R"(
layout(location = 0) in vec3 corner;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 8) in float ceiling;
uniform mat4 toClipSpace;

vec3 ToWorld(vec4 v) { return vec3(dot(row0, v), dot(row1, v), dot(row2, v)); }
vec3 Place() {
    vec3 position = ToWorld(vec4(corner.x, min(corner.y, ceiling), corner.z, 1.0));
    gl_Position = toClipSpace * vec4(position, 1.0);
    return position;
}
)";

// The floor of 1e-12 keeps a normal that the matrix flattens to zero from being divided by zero.
const std::string kLitMain = R"(
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec4 paint;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 emissionAndGlow;

void main() {
    vec3 normal = ToWorld(vec4(cornerNormal, 0.0));
    normal *= inversesqrt(max(dot(normal, normal), 1e-12));
    Shade(vec4(paint.rgb * color.rgb + emissionAndGlow.rgb, color.a), max(paint.a, emissionAndGlow.a), Place(), normal);
}
)";

}  // namespace

// The three programs share `kPlacement`, so a shadow is cast from the same pressed-down,
// transformed shape that is lit. The shadow pass needs depth alone, hence its empty fragment
// shader.
MeshBatch::MeshBatch()
    : _largeProgram(Lighting::MakeProgram(Lighting::Shadowing::PerPixel, kPlacement + kLitMain)),
      _smallProgram(Lighting::MakeProgram(Lighting::Shadowing::PerVertex, kPlacement + kLitMain)),
      _shadowProgram(kPlacement + "void main() { Place(); }", "void main() {}") {}

void MeshBatch::Queue::Add(const Surface& surface, const Instance& instance) {
    // The size of `groups` before the push is the index the new group will get: the third surface
    // is stored with place 2.
    const auto [place, isNew] = places.try_emplace(&surface, groups.size());
    if (isNew) groups.push_back({&surface, {}});
    groups[place->second].second.push_back(instance);
}

// Places are indices into `groups`, so the two must be emptied together.
void MeshBatch::Queue::Clear() {
    places.clear();
    groups.clear();
}

void MeshBatch::Begin(const RenderView& view, const Lighting& lighting) {
    _lighting = &lighting;
    _toClipSpace = view.ViewProjection();
    _inView = Frustum(_toClipSpace);
    // Clip space is 2 units high, from -1 to 1, hence the half. With a projection scale of 2 and a
    // view 1000 pixels high, one unit at depth 1 spans 1000 pixels.
    _pixelsPerUnit = view.projection[1][1] * static_cast<float>(view.size.y) / 2;
    for (Queue* queue : {&_shadows, &_small, &_large, &_backdrops, &_transparent}) queue->Clear();
}

void MeshBatch::Add(const Mesh& mesh, const Bounds& bounds, const Mat4& matrix, const MeshLook& look,
                    bool castsShadow) {
    const Bounds box = bounds.Transformed(matrix);
    if (box.Size() == Vec3(0) || look.color.a <= 0) return;

    // glm stores columns, so after transposing, `rows[i]` is row i as the shader expects it.
    const Mat4 rows = glm::transpose(matrix);
    const Instance instance{{rows[0], rows[1], rows[2]}, look};
    const bool isOpaque = look.color.a >= 1;
    if (_inView.Touches(box)) {
        // The longest side of its own box, so that a copy that turns keeps its surface.
        const Vec3 size = bounds.Size();
        // The length of the first column is the scale along x, which stands for all three axes.
        // Sides of 2, 1 and 3 at scale 2 give an extent of 6.
        const float extent = std::max({size.x, size.y, size.z}) * Length(Vec3(matrix[0]));
        const bool isSmall = _lighting->IsSmall(extent);
        const Surface& surface = PixelsAcross(extent, box.Center()) <= kDistantPixels ? mesh.Distant() : mesh.Visible();
        (!isOpaque ? _transparent : isSmall ? _small : _large).Add(surface, instance);
    }
    // This stands apart from the view test because a mesh out of view can still throw its shadow
    // into it. Translucent copies cast none.
    if (castsShadow && isOpaque && !mesh.Shadow().GetBounds().IsEmpty() &&
        _lighting->Casters().Touches(mesh.Shadow().GetBounds().Transformed(matrix))) {
        _shadows.Add(mesh.Shadow(), instance);
    }
}

float MeshBatch::PixelsAcross(float extent, Vec3 center) const {
    // These four values are the bottom row of the matrix, so the product is clip-space w, which a
    // perspective projection makes the depth in front of the camera.
    const float depth =
        glm::dot(Vec4(_toClipSpace[0][3], _toClipSpace[1][3], _toClipSpace[2][3], _toClipSpace[3][3]), Vec4(center, 1));
    // At or behind the camera's plane the division means nothing; the huge result makes `Add`
    // choose the detailed surface.
    if (depth <= 0) return std::numeric_limits<float>::max();
    // An extent of 2 at depth 50, with 1000 pixels per unit, gives 40 pixels, which just counts as
    // distant.
    return extent * _pixelsPerUnit / depth;
}

void MeshBatch::AddBackdrop(const Mesh& mesh, const Mat4& matrix, Vec4 color) {
    const Mat4 rows = glm::transpose(matrix);
    // The whole mesh is not tested against the view here; if its surface has cells, they are
    // culled when drawn.
    if (color.a > 0) _backdrops.Add(mesh.Visible(), {{rows[0], rows[1], rows[2]}, {color}});
}

void MeshBatch::DrawShadows() {
    _lighting->BeginShadows();
    _shadowProgram.Use();
    _shadowProgram.Set("toClipSpace", _lighting->ToShadowClipSpace());
    // Cells are culled against the casters' volume instead of the view, for the same reason as in
    // `Add`.
    Draw(_shadows, _lighting->Casters());
}

// The partition moves groups without updating `places`, so nothing may be added to the large queue
// afterwards until `Begin` clears both.
void MeshBatch::DrawOpaque() {
    // Scenery last: what stands on the ground saves shading the ground behind it.
    std::ranges::stable_partition(_large.groups, [](const auto& group) { return group.first->Cells().empty(); });
    DrawLit(_small, _smallProgram, gl::Blend::Off);
    DrawLit(_large, _largeProgram, gl::Blend::Off);
    DrawLit(_backdrops, _largeProgram, gl::Blend::Off);
}

void MeshBatch::DrawTransparent() { DrawLit(_transparent, _largeProgram, gl::Blend::Alpha); }

void MeshBatch::DrawLit(Queue& queue, const gl::Program& program, gl::Blend blend) {
    // Blended copies are tested against the opaque depth but write none, so they do not cut holes
    // in one another. This needs `DrawOpaque` to have run before.
    gl::SetState(blend, blend == gl::Blend::Off ? gl::Depth::TestAndWrite : gl::Depth::Test, true);
    program.Use();
    program.Set("toClipSpace", _toClipSpace);
    _lighting->Apply(program);
    Draw(queue, _inView);
}

void MeshBatch::Draw(Queue& queue, const Frustum& frustum) {
    if (queue.groups.empty()) return;
    // Copies are flattened in group order, so that `first` below can find a group's start by
    // adding up the sizes before it.
    _instances.clear();
    for (const auto& [surface, copies] : queue.groups)
        _instances.insert(_instances.end(), copies.begin(), copies.end());
    _instanceBuffer.Upload(_instances);

    std::size_t first = 0;
    for (const auto& [surface, copies] : queue.groups) {
        if (surface->IsTwoSided()) gl::CullBackFaces(false);
        if (surface->Cells().empty()) {
            // Five copies take one call of five, or five calls of one with instancing off.
            const std::size_t perCall = isInstancing ? copies.size() : 1;
            for (std::size_t i = 0; i < copies.size(); i += perCall)
                Select(*surface, first + i).DrawIndexed(0, surface->GetGeometry().indices.size(), perCall);
        } else {
            for (std::size_t i = 0; i < copies.size(); ++i) DrawCells(*surface, first + i, frustum);
        }
        // Only a shadow is two-sided, and the shadow pass culls the faces turned from the sun.
        if (surface->IsTwoSided()) gl::CullBackFaces(true);
        first += copies.size();
    }
}

gl::VertexArray& MeshBatch::Select(const Surface& surface, std::size_t firstInstance) const {
    constexpr std::size_t kLook = offsetof(Instance, look);
    gl::VertexArray& array = surface.VertexArray();
    // OpenGL ES 3.0 has no first-instance argument for draws, so the start is moved by pointing
    // the inputs elsewhere in the buffer. Location 7 reads four floats from `emission` on, which
    // takes in `glow` right behind it; the order of those fields matters.
    array.SetInstances(_instanceBuffer, sizeof(Instance), firstInstance,
                       {{3, 4, 0},
                        {4, 4, sizeof(Vec4)},
                        {5, 4, 2 * sizeof(Vec4)},
                        {6, 4, kLook + offsetof(MeshLook, color)},
                        {7, 4, kLook + offsetof(MeshLook, emission)},
                        {8, 1, kLook + offsetof(MeshLook, ceiling)}});
    return array;
}

void MeshBatch::DrawCells(const Surface& surface, std::size_t instance, const Frustum& frustum) const {
    const auto& rows = _instances[instance].matrixRows;
    // The stored rows are placed as columns and transposed back, with the dropped fourth row
    // restored.
    const Mat4 matrix = glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
    const gl::VertexArray& array = Select(surface, instance);

    // Neighbouring cells in view are joined into one call, which relies on each cell's indices
    // following directly on those of the cell before. With cells of 30, 60 and 30 indices and the
    // last out of view, one call draws 90.
    int runStart = 0, runLength = 0;
    for (const Surface::Cell& cell : surface.Cells()) {
        if (frustum.Touches(cell.bounds.Transformed(matrix))) {
            if (runLength == 0) runStart = cell.firstIndex;
            runLength += cell.indexCount;
        } else if (runLength > 0) {
            // The exchange also resets the length, so the next cell in view starts a new run.
            array.DrawIndexed(runStart, std::exchange(runLength, 0));
        }
    }
    // A run that reaches the last cell has no hidden cell after it to trigger its draw.
    if (runLength > 0) array.DrawIndexed(runStart, runLength);
}

}  // namespace fb
