#pragma once

#include "engine/scene/templates.h"

namespace fb {

/// Shows the performance overlay when the game runs with `--debug`.
class PerformanceToolManager : public Component {
public:
    void ListFields(Fields& fields) override { fields("overlay", _overlay); }

private:
    void OnCreate() override;

    TemplateRef _overlay;
};

/// Writes the frame rate and the draw calls into the text on its object, twice a second.
class PerformanceOverlay : public Component {
    void OnUpdate() override;

    int _frames = 0;
    float _seconds = 0;
};

}  // namespace fb
