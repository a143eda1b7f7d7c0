#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace fb {

/// A picture tinted by `color`, as large as fits the rectangle; or, without a sprite, a box of that colour.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { HORIZONTAL, VERTICAL, RADIAL };

    Sprite sprite;
    Fill fill = Fill::HORIZONTAL;
    /// How much is shown, from 0 to 1.
    float fillAmount = 1;

    // The look of the box. All its shades follow from `color`.

    float radius = 0;
    float outline = 0;
    Color outlineColor = kInk;
    /// How much lighter the top is, from 0 to 1.
    float gradient = 0;
    /// The height of the darker ledge at the bottom that makes it look thick.
    float lip = 0;
    /// The strength of the highlight on its upper half, from 0 to 1.
    float gloss = 0;
    /// How far its soft shadow falls.
    float shadow = 0;

    /// Gives the object's `RectTransform` the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter, ArtCache& art, const Rect& rect) override;
    void ListFields(Fields& fields) override;

private:
    void PaintPicture(Painter& painter, ArtCache& art, const Rect& rect) const;
    void PaintBox(Painter& painter, const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
};

}  // namespace fb
