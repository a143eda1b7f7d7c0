/*
 * Runs the silo's countdown and moves its button and lid. The time left is kept in the record:
 * each late update lowers it and starts or stops the blinking to match, so resetting the timer is
 * enough to end the blinking. The button and the lid each have a flag, and a tween starts only
 * when that flag changes.
 */
#include "game/entities/buildings/nuke_hq_building_mono.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/core/records/clamped.h"
#include "game/entities/buildings/countdown_text.h"

namespace fb {
namespace {

constexpr float kButtonSeconds = 0.3f;
constexpr float kLidSeconds = 1;
constexpr float kOpenLidDegrees = 90;
constexpr float kBlinkSeconds = 0.4f;

}  // namespace

SceneObject* NukeHqBuildingMono::BigRedButton() const { return button->Object(); }

void NukeHqBuildingMono::OnStart() { _buttonStartPos = BigRedButton()->LocalPosition(); }

void NukeHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    // The flag is kept in the record, so the timer is loaded once for each record and later
    // updates leave a running countdown alone.
    if (!std::exchange(nukeBuildingVo->hasSetLevelInitialValues, true)) ResetFireTimer();
}

void NukeHqBuildingMono::ResetFireTimerWithDelay(float delay) {
    nukeBuildingVo->remainingTimeToNextFire = ClampedAt(nukeBuildingVo->fireTimersInSeconds, Level()) + delay;
}

void NukeHqBuildingMono::SetButtonPressed(bool isPressed) {
    if (std::exchange(_hasPressedButton, isPressed) == isPressed) return;
    tween::Kill(BigRedButton());
    tween::LocalMoveY(this, BigRedButton(), isPressed ? 0 : _buttonStartPos.y, kButtonSeconds);
}

void NukeHqBuildingMono::SetLidOpen(bool isOpen) {
    if (std::exchange(_isLidOpen, isOpen) == isOpen) return;
    tween::Kill(lidRoot);
    const Quat to = AngleAxis(isOpen ? kOpenLidDegrees : 0, kRight);
    tween::LocalRotate(this, lidRoot, to, kLidSeconds).Eased(Ease::OutBounce);
}

void NukeHqBuildingMono::OnLateUpdate() {
    if (Time::Delta() == 0 || Level() == 0) return;

    float& remaining = nukeBuildingVo->remainingTimeToNextFire;
    if (remaining > 0) {
        // Stopping at exactly 0 is what lets the equality test below succeed: with 0.01 s left and
        // a step of 0.016 s the result is 0, not -0.006.
        remaining = std::max(remaining - Time::Delta(), 0.f);
        remainingCounter->text = CountdownText(remaining);
    }

    const bool isBlinking = !_nukeAnimRoutine.IsDone();
    if (!isBlinking && remaining == 0) _nukeAnimRoutine = StartRoutine(BlinkReady());
    if (isBlinking && remaining > 0) StopBlinking();
}

Routine NukeHqBuildingMono::BlinkReady() {
    remainingCounter->text = CountdownText(0);
    // The loop has no end of its own, so the routine runs until StopBlinking stops it. The text is
    // hidden first.
    for (bool isShown = false;; isShown = !isShown) {
        remainingCounter->Object()->SetActive(isShown);
        co_await Seconds{kBlinkSeconds};
    }
}

void NukeHqBuildingMono::StopBlinking() {
    std::exchange(_nukeAnimRoutine, {}).Stop();
    // The routine may have been stopped while the text was hidden, so it is shown again here.
    if (remainingCounter) remainingCounter->Object()->SetActive(true);
}

void NukeHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("nukeRoot", nukeRoot)("lidRoot", lidRoot)("button", button)("remainingCounter", remainingCounter);
}

}  // namespace fb
