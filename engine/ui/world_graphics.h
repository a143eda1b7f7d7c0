#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fb {

/// How a graphic stands in the world instead of on a canvas. Its lengths are then world units, and it is unlit.
class WorldGraphic {
public:
    enum class Facing {
        CAMERA,
        GROUND,  ///< Lies in the object's xz plane, with its top towards +z.
        OBJECT,  ///< Stands in the object's xy plane, to be read from -z.
    };

    Facing facing = Facing::CAMERA;
    /// From the object, within the graphic's own plane.
    Vec2 offset{0};
    /// Higher is drawn later. Among equals the nearer is.
    int order = 0;
    /// Shows through whatever stands in front of it.
    bool alwaysOnTop = false;

    virtual ~WorldGraphic() = default;
    virtual Graphic& AsGraphic() = 0;
    virtual Vec2 Extent() const = 0;

protected:
    void ListPlacement(Fields& fields);
    void SetShown(bool isShown);
};

/// Text in the world.
class WorldText : public Text, public WorldGraphic {
public:
    /// Wider text shrinks or wraps; 0 sets no limit.
    float width = 0;

    WorldText() { size = 1; }

    Graphic& AsGraphic() override { return *this; }
    Vec2 Extent() const override { return {width, 0}; }
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }
};

/// A picture or a box in the world.
class WorldImage : public Image, public WorldGraphic {
public:
    Vec2 size{1};

    Graphic& AsGraphic() override { return *this; }
    Vec2 Extent() const override { return size; }
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }
};

}  // namespace fb
