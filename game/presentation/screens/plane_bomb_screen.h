#pragma once

#include "game/presentation/screens/base_screen.h"

namespace fb {

class IRuntimeUnitModel;
class PlaneMount;
class Text;

/// The bombs left in the plane. Its panel is the view's first child.
class PlaneBombScreensView : public BaseMVCScreenView {
public:
    void SetBombeCount(int count);

    void ListFields(Fields& fields) override;

    Handle<Text> bombeCount;
};

/// Watches the plane that the player flies. Without one it closes the screen at once.
class PlaneBombScreensMediator : public BaseMVCScreenMediator<PlaneBombScreensView> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Handle<PlaneMount> _planeMount;
    int _prevBombCount = 0;

    void OnRegister() override;
    void OnLateUpdate() override;
};

}  // namespace fb
