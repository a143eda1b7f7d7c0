#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/ui/art/atlas.h"
#include "engine/ui/art/figure.h"

namespace fb {

/// A picture made of flat figures laid over each other, with a dark line around the whole.
struct Icon {
    enum class Mode {
        PAINT,
        INSIDE,  ///< Paints only over what is there already.
        ERASE,
    };

    struct Layer {
        Figure figure;
        Vec4 color{1};
        Mode mode = Mode::PAINT;
        /// Otherwise it is lit from above.
        bool isFlat = false;
    };

    std::vector<Layer> layers;
    /// In the units of the figures.
    Vec2 size{100, 100};
    float outline = 3.5f;
    Vec4 ink{0, 0, 0, 1};
    /// Fades out from the centre to the rim, for glows.
    bool fade = false;
    /// The bitmap's width.
    int pixels = 192;

    /// Four channels, with premultiplied alpha.
    Bitmap Rasterise() const;
};

/// Reads an icon file, which docs/ui.md describes.
template <>
struct FieldCodec<Icon> {
    static void Read(const DataCursor& at, Icon& icon);
};

}  // namespace fb
