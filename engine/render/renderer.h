#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

namespace fb {

struct DrawList;

/// A component that shows something in the world while it is enabled.
class Renderer : public Component {
public:
    /// The box around what it shows, in its object's space.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    virtual void Draw(DrawList& list) const = 0;

    std::size_t _slot = 0;
};

}  // namespace fb
