#pragma once

#include "engine/scene/component.h"
#include "services/hooks/panels.h"

namespace fb {

class Button;

/// The title screen, which also comes between levels. The game runs behind it.
class StartPanel : public Component {
public:
    static constexpr Event<>& levelStart = EditionPanels::levelStart;
    static inline Handle<StartPanel> instance;

    Handle<Button> startBtn;
    /// What pulses.
    Handle<SceneObject> startTextTrans;

    void Show();
    void ShowAnimation();
    bool IsShowing() const;
    void StartGame();

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace fb
