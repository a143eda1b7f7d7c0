/*
 * Shows the bombs left in the ridden plane. The mediator looks the plane up once, on registering,
 * then compares its count in each late update and calls the view on a change.
 */
#include "game/presentation/screens/plane_bomb_screen.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/entities/mounts/plane_mount.h"
#include "game/presentation/screens/ridden_mount.h"

namespace fb {
namespace {

constexpr float kPanelScale = 1.15f;
constexpr Vec3 kPunch{0.3f, 0.3f, 0.3f};
constexpr float kPunchSeconds = 0.2f;

}  // namespace

void PlaneBombScreensView::SetBombeCount(int count) {
    SceneObject* panel = Object()->Child(0);
    tween::Kill(panel);
    // A punch killed halfway can leave the panel at an odd size. Resetting it here keeps quick
    // drops from adding up.
    panel->SetLocalScale(kOne * kPanelScale);
    tween::PunchScale(this, panel, kPunch, kPunchSeconds);
    bombeCount->text = std::to_string(count);
}

void PlaneBombScreensView::ListFields(Fields& fields) {
    BaseMVCScreenView::ListFields(fields);
    fields("bombeCount", bombeCount);
}

void PlaneBombScreensMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    const std::shared_ptr<UnitVo> mount = FindRiddenMount(*_runtimeUnitModel);
    // A ridden mount of another kind yields null here as well, and the screen is then destroyed.
    _planeMount = mount && mount->gameObjectRef ? mount->gameObjectRef->Get<PlaneMount>() : nullptr;
    if (!_planeMount) Object()->Destroy();
}

void PlaneBombScreensMediator::OnLateUpdate() {
    if (!_planeMount || _planeMount->bombCount == _prevBombCount) return;
    _prevBombCount = _planeMount->bombCount;
    view->SetBombeCount(_prevBombCount);
}

}  // namespace fb
