/*
 * Runs two guidance screens. The location indicator stores its ends and message from the opening
 * parameters, then places its arrow and ground line anew in each late update. The flag hint gets
 * its wording once, when its mediator registers, and pulses until it is disabled.
 */
#include "game/presentation/screens/guidance_screens.h"

#include "engine/camera/camera.h"
#include "engine/core/fields.h"
#include "engine/render/markings.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/entities/units/foot_solider.h"

namespace fb {
namespace {

constexpr float kArrowLift = 50;
constexpr float kHintPulseScale = 1.2f;
constexpr float kHintPulseSeconds = 1;

}  // namespace

void LocationIndicatorScreensView::Init() {
    const auto* args = vo->Params.TryAs<IndicateLocationArgs>();
    // Without these arguments both ends stay unset, and OnLateUpdate then returns before it
    // touches the arrow or the line.
    if (!args) return;
    ShowPosition(args->from, args->to, args->selfDestroyAfter);
    message->text = args->message;
}

void LocationIndicatorScreensView::ShowPosition(SceneObject* from, SceneObject* to, float selfDestroyAfter) {
    showPosFrom = from;
    showPosTo = to;
    if (selfDestroyAfter > 0) Object()->Destroy(selfDestroyAfter);
}

void LocationIndicatorScreensView::DrawLine() {
    // Without a player the line and both circles stay as they were.
    if (!player) return;
    // With the default offset, a target at (4, 0, 9) puts this end at (4, 0.5, 9). The same offset
    // lifts the player's end.
    const Vec3 targetEnd = showPosTo->Position() + tmpPos;
    const Vec3 playerEnd = player->Object()->Position() + tmpPos;
    line->SetEnabled(true);
    line->positions = {targetEnd, playerEnd};
    tagetCircle->SetPosition(targetEnd);
    playerCircle->SetPosition(playerEnd);
}

void LocationIndicatorScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("arrowDirectionalRoot", arrowDirectionalRoot)("arrowPointRoot", arrowPointRoot)("message", message);
    fields("line", line)("tagetCircle", tagetCircle)("playerCircle", playerCircle);
    fields("showLine", showLine)("tmpPos", tmpPos);
}

void LocationIndicatorScreensView::OnStart() {
    MVCScreenView::OnStart();
    _camera = Camera::Main();
}

void LocationIndicatorScreensView::OnLateUpdate() {
    // Both ends must be set, although the arrow and the line take their position from the target
    // alone.
    if (!showPosFrom || !showPosTo) return;

    // Swaps the two arrow roots on the first update that has a target, and later updates skip it.
    if (!arrowPointRoot->IsActive()) {
        arrowPointRoot->SetActive(true);
        arrowDirectionalRoot->SetActive(false);
    }
    const Vec3 target = _camera->WorldToScreenPoint(showPosTo->Position());
    // A target projected to (300, 200) puts the arrow at (300, 250), above the spot and not on it.
    // The projected z is dropped.
    arrowPointRoot->SetPosition({target.x, target.y + kArrowLift, 0});

    if (showLine)
        DrawLine();
    else
        line->SetEnabled(false);
}

void CaptureEnemyFlagHintScreensView::SetFlagIndex(int /*flagIndex*/, bool isLast) {
    hintText->text = isLast ? "替换敌人的旗帜" : "替换旗帜";
}

void CaptureEnemyFlagHintScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("hintText", hintText);
}

void CaptureEnemyFlagHintScreensView::OnStart() {
    MVCScreenView::OnStart();
    // The scale swings to 1.2 and back, one second each way. It has no end of its own, so
    // OnDisable has to kill it.
    tween::Scale(this, hintText->Object(), kHintPulseScale, kHintPulseSeconds).Loops(Tween::kForever, Loop::Yoyo);
}

void CaptureEnemyFlagHintScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    tween::Kill(hintText->Object());
}

void CaptureEnemyFlagHintScreensMediator::OnRegister() {
    view->SetFlagIndex(0, _runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection());
}

}  // namespace fb
