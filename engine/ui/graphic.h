#pragma once

#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace fb {

class ArtCache;
class Painter;

/// Something that is seen in its object's rectangle. Its fields can be written at any time.
class Graphic : public Component {
public:
    Color color;
    /// Keeps the pointer from whatever is behind it.
    bool blocksPointer = false;

    /// Paints in the object's own space.
    virtual void Paint(Painter& painter, ArtCache& art, const Rect& rect) = 0;

    void ListFields(Fields& fields) override;

protected:
    static constexpr Color kInk{0.137f, 0.165f, 0.227f};
};

}  // namespace fb
