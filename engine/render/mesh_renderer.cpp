/*
 * Adds a mesh, and the picture on it if its material has one, to the draw list, working everything
 * out from the current fields at each draw.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw/draw_list.h"
#include "engine/scene/scene_object.h"

namespace fb {

void MeshRenderer::ListFields(Fields& fields) {
    fields("mesh", mesh)("material", material)("castsShadow", castsShadow);
    fields("blendWeight", blendWeight)("foldedScale", foldedScale);
}

Bounds MeshRenderer::LocalBounds() const {
    if (boundsOverride) return *boundsOverride;
    return mesh ? mesh->GetBounds() : Bounds::Around(kZero, {1, 1, 0});
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh) DrawMesh(list);
    if (material.picture) DrawPicture(list);
}

void MeshRenderer::DrawMesh(DrawList& list) const {
    if (material.filling <= 0 || material.collected == 0) return;
    MeshLook look{ToVector(material.color), ToVector(material.emission), material.glow};
    if (material.filling < 1) look.ceiling = Lerp(mesh->GetBounds().min.y, mesh->GetBounds().max.y, material.filling);
    // The lower limit wins: a mesh from 0 to 2 high, filled to 0.25, stops at 0.5, but 3 collected
    // layers stop it at 0.3.
    if (material.collected > 0) look.ceiling = std::min(look.ceiling, material.collected * Material::kLayerHeight);

    Mat4 matrix = Object()->WorldMatrix();
    // Multiplied from the right, the scale works in the mesh's own space, before the object's
    // pose. A weight of 50 with the default folded scale gives 0.52, 0.625, 0.52.
    if (blendWeight < kFullBlend)
        matrix *= Compose(kZero, kNoRotation, Lerp(foldedScale, kOne, blendWeight / kFullBlend));
    list.meshes.Add(*mesh, LocalBounds(), matrix, look, castsShadow);
}

void MeshRenderer::DrawPicture(DrawList& list) const {
    constexpr float kGap = 0.02f;
    const gl::Texture* texture = list.inView.Touches(WorldBounds()) ? list.pictures.Find(material.picture) : nullptr;
    if (!texture) return;

    const Bounds box = LocalBounds();
    const bool liesFlat = box.Size().y < box.Size().z;
    const Vec3 center = liesFlat ? WithY(box.Center(), box.max.y + kGap) : WithZ(box.Center(), box.min.z - kGap);
    const Vec2 half = FitPicture(*texture, {box.Size().x, liesFlat ? box.Size().z : box.Size().y}) / 2.f;
    const glm::mat3 axes(Object()->WorldMatrix());
    // The matrix's columns carry the object's turn and scale, so half sizes measured in its own
    // space become world vectors here.
    list.flats.AddPicture(*texture, Object()->TransformPoint(center), axes[0] * half.x, axes[liesFlat ? 2 : 1] * half.y,
                          {1, 1, 1, material.color.a});
}

}  // namespace fb
