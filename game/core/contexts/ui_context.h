#pragma once

#include "framework/context/context_root.h"
#include "framework/screens/base_ui_context.h"

namespace fb {

/// Pairs each screen of the HUD with its mediator. It starts nothing: the level's commands open the screens.
class UIContext : public BaseUIContext {
public:
    void Launch() override {}

private:
    void mapBindings() override;
};

/// The UI context's root. The `ScreenManager` lies below it.
class UIRoot : public MVCContextRoot<UIContext> {};

/// The screen system without any of the game's screens.
class TestBaseUIContext : public BaseUIContext {
public:
    using BaseUIContext::BaseUIContext;
};

}  // namespace fb
