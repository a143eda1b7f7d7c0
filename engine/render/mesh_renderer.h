#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fb {

/// Draws a mesh at its object's pose. Every field may be changed at any time.
class MeshRenderer : public Renderer {
public:
    static constexpr float kFullBlend = 100;

    MeshRef mesh;
    Material material;
    bool castsShadow = true;
    /// At `kFullBlend` the mesh is as modelled; towards 0 it shrinks to `foldedScale`, about its origin.
    float blendWeight = kFullBlend;
    Vec3 foldedScale{0.04f, 0.25f, 0.04f};
    /// Stands in for the mesh's own box when deciding whether it is in view.
    std::optional<Bounds> boundsOverride;

    Bounds LocalBounds() const override;
    void ListFields(Fields& fields) override;

private:
    void Draw(DrawList& list) const override;
    void DrawMesh(DrawList& list) const;
    void DrawPicture(DrawList& list) const;
};

}  // namespace fb
