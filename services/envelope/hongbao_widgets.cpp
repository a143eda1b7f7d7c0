/*
 * Draws the small pieces around the red envelope's windows: a message that fades away, the button
 * that leads to the cash-out window, a moving finger, and a bench that sets off the check, the
 * window and the tips by hand. The button and the bench both go through `HongbaoCtrl`, whose
 * `isEnable` decides on each update whether the button has its size and takes clicks. Tips don't
 * depend on it: `Show` makes a fresh object, which picks its own sorting orders, runs one routine
 * and destroys itself.
 */
#include "services/envelope/hongbao_widgets.h"

#include <array>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "services/envelope/hongbao_windows.h"

namespace fb::HongbaoStarter {

void HongbaoFloatTips::Show(std::string message, float seconds) {
    SceneObject* tip = Templates::Load("Edition/HongbaoStarterFloatTipCanvas")->Instantiate();
    tip->Require<HongbaoFloatTips>()->ShowMsg(std::move(message), seconds);
}

void HongbaoFloatTips::OnCreate() {
    // Read once, before either order is set, so that the mask lands above what is already there
    // and the message above the mask: a highest order of 1000 gives 1001 and 1002.
    const int highest = HongbaoUIs::HighestSortingOrder();
    mask->sortingOrder = highest + 1;
    canvas->sortingOrder = highest + 2;
}

void HongbaoFloatTips::ShowMsg(std::string message, float seconds) {
    canvasGroup->alpha = canvasGroupMask->alpha = 1;
    txtMsg->text = std::move(message);
    StartRoutine(FloatAway(seconds));
}

// After the wait, each frame works from `start` and the share of time gone, so rounding does not
// add up. At 0.25 s the share is 0.5: the text is 50 units up and both groups have alpha 0.5. The
// clamp ends an overlong last frame at exactly 100 units and alpha 0.
Routine HongbaoFloatTips::FloatAway(float seconds) {
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kRise = 100;

    co_await RealSeconds{seconds};
    const Vec3 start = txtMsg->Object()->LocalPosition();
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        elapsed += Time::RealDelta();
        const float share = Clamp01(elapsed / kFadeSeconds);
        txtMsg->Object()->SetLocalPosition(start + kUp * kRise * share);
        canvasGroup->alpha = canvasGroupMask->alpha = 1 - share;
        co_await NextFrame{};
    }
    Object()->Destroy();
}

void HongbaoFloatTips::ListFields(Fields& fields) {
    fields("canvas", canvas)("canvasGroup", canvasGroup)("txtMsg", txtMsg);
    fields("mask", mask)("canvasGroupMask", canvasGroupMask);
}

void ButtonTixian::OnCreate() {
    // Must be taken before the first update, which may set the scale to zero; a later reading
    // could keep zero as the size to return to.
    initScale = Object()->LocalScale();
    if (auto* button = Object()->Get<Button>()) {
        button->onClick.Clear();
        button->onClick.Add(this, &ButtonTixian::OnClick);
    }
}

// The object stays active at scale zero, and the first update after `isEnable` turns true gives it
// its size back.
void ButtonTixian::OnUpdate() { Object()->SetLocalScale(HongbaoCtrl::isEnable ? initScale : kZero); }

void ButtonTixian::OnClick() {
    if (!HongbaoCtrl::isEnable) return;
    Log::Info("Red envelope: opening the cash-out window");
    onShowTixianWin();
    // The callback holds a handle because the button may be destroyed while the window is open.
    // The event is then skipped and only the log line is written.
    HongbaoCtrl::ShowTixianWin([button = Handle(this)] {
        if (button) button->onBackFromTixianWin();
        Log::Info("Red envelope: back from the cash-out window");
    });
}

void ButtonTixian::ListFields(Fields& fields) {
    fields("onShowTixianWin", onShowTixianWin)("onBackFromTixianWin", onBackFromTixianWin);
}

void FingerClick::OnStart() {
    SetPose({point0, 0}, {scale0, 0});
    _dirClick = false;
    // Distance over seconds gives each its own speed, so position and scale finish together: 100
    // units with `clickSpeed` 0.5 make 200 units per second. `clickSpeed` must be above zero.
    _deltaDist = glm::distance(point0, point1) / clickSpeed;
    _deltaScale = glm::distance(scale0, scale1) / clickSpeed;
}

void FingerClick::OnUpdate() {
    constexpr float kArrived = 0.00001f;

    const Vec3 point{_dirClick ? point0 : point1, 0};
    const Vec3 scale{_dirClick ? scale0 : scale1, 0};
    SetPose(MoveTowards(fingerPoint->LocalPosition(), point, _deltaDist * Time::RealDelta()),
            MoveTowards(fingerPoint->LocalScale(), scale, _deltaScale * Time::RealDelta()));
    // Position alone decides the arrival. The snap below then removes what is left of both, so
    // each way starts from an exact pose.
    if (glm::distance(fingerPoint->LocalPosition(), point) >= kArrived) return;
    SetPose(point, scale);
    _dirClick = !_dirClick;
}

void FingerClick::SetPose(Vec3 point, Vec3 scale) const {
    fingerPoint->SetLocalPosition(point);
    fingerPoint->SetLocalScale(scale);
}

void FingerClick::ListFields(Fields& fields) {
    fields("fingerPoint", fingerPoint)("clickSpeed", clickSpeed);
    fields("point0", point0)("scale0", scale0)("point1", point1)("scale1", scale1);
}

void Test::OnCreate() {
    CheckAgain();
    auto* button = World::FindComponent<ButtonTixian>();
    if (!button) return;
    button->onShowTixianWin.Add(this, [] { Log::Info("Bench: the button opens the cash-out window"); });
    button->onBackFromTixianWin.Add(this, [] { Log::Info("Bench: the button's window has closed"); });
}

void Test::CheckAgain() {
    HongbaoCtrl::CheckShowHongbao(Callback([] { Log::Info("Bench: the check is over"); }));
}

void Test::OpenTixianWin() {
    HongbaoCtrl::ShowTixianWin([] { Log::Info("Bench: the cash-out window has closed"); });
}

void Test::ShowNextTip() {
    constexpr std::array kTexts{"fasdfasdfasdfsfadsfasdfa", "金额不足30元", "金额不足30元\nasdfadsfasdfa\n发送到发"};
    constexpr float kTipSeconds = 2;
    HongbaoFloatTips::Show(kTexts[_nextTip], kTipSeconds);
    // The index is static, so a new bench goes on where the last one stopped: 0, 1, 2, then 0
    // again.
    _nextTip = (_nextTip + 1) % kTexts.size();
}

void Test::ListMethods(Methods& methods) {
    methods("CheckAgain", this, &Test::CheckAgain)("OpenTixianWin", this, &Test::OpenTixianWin);
    methods("ShowNextTip", this, &Test::ShowNextTip);
}

}  // namespace fb::HongbaoStarter
