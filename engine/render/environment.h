#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

/// The light and the backdrop of a place.
struct Atmosphere {
    /// The way the light travels.
    Vec3 sunDirection{0.5f, -1, 0.3f};
    /// What white, level ground looks like in the sun.
    Color sunColor{1, 1, 1};
    /// What it looks like in shadow.
    Color skyColor{0.66f, 0.71f, 0.82f};
    /// The light from below.
    Color bounceColor{0.6f, 0.56f, 0.54f};
    /// Of an endless floor just under y = 0; transparent for none.
    Color groundColor = kTransparent;
    Color clearColor{0.75f, 0.89f, 1};
};

/// Gives the world its atmosphere for as long as it is enabled. Of several, the one enabled last counts.
class Environment : public Component, public Atmosphere {
public:
    void ListFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fb
