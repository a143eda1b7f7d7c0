#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

/// Widens the box by which its object's mesh is judged to be in view, for an area that is drawn beyond its mesh.
class AreaShaderRenderBoundSetter : public Component {
public:
    void ListFields(Fields& fields) override;

    bool useCustomSize = false;
    Vec3 customSize = kZero;

private:
    void OnStart() override;
};

}  // namespace fb
