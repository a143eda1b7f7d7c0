#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"

namespace fb {

class Canvas;
class SceneObject;

/// An object that can be seen on a canvas, with what it inherits from those above it.
struct ShownObject {
    SceneObject* object = nullptr;
    Vec4 tint{1};
    /// Applied after the object's world matrix: the dip of a held button.
    Mat4 dip{1};
    std::optional<Rect> clip;
    bool isInteractable = true;
    bool blocksPointer = true;

    bool Covers(Vec2 screenPoint) const;
};

/// Everything on the given canvases, back to front. The eye and the pointer both go by this list.
std::vector<ShownObject> ListShownObjects(std::span<Canvas* const> canvases);

}  // namespace fb
