#pragma once

#include <string_view>

#include "engine/core/fields.h"
#include "engine/ui/sprite.h"

namespace fb {

/// How a renderer colours its mesh. It is a plain value and each renderer has its own: assign one to swap it, or
/// change a field to affect that renderer alone. In data it is a name from assets/Materials.json, or these fields.
struct Material {
    /// The height of one of the layers that `collected` counts.
    static constexpr float kLayerHeight = 0.1f;

    /// Multiplies the mesh's colours. With an alpha below 1 the mesh is see-through and casts no shadow.
    Color color = kWhite;
    /// Is added to them.
    Color emission = kBlack;
    /// From 0 to 1: how far it ignores light and shadow.
    float glow = 0;
    /// The share of the mesh's height that shows, from the bottom.
    float filling = 1;
    /// How many layers of a pile show, from y = 0 up. Negative shows all.
    float collected = -1;
    /// An icon to show on the mesh's front, or on its top if it lies flat.
    Sprite picture;

    /// By property name: "_Filling" and "_Collected". Any other name throws.
    float& FloatProperty(std::string_view name);
    /// By property name: "_Color", and "_Color0" for the emission. Any other name throws.
    Color& ColorProperty(std::string_view name);

    bool operator==(const Material&) const = default;
};

template <>
struct FieldCodec<Material> {
    static void Read(const DataCursor& at, Material& material);
};

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace fb
