/*
 * Asks for a star rating. The view keeps the chosen count and wires its buttons while enabled; the
 * mediator sends the rating on through the UI signals and clears the screen. Closing without
 * rating sends nothing.
 */
#include "game/presentation/screens/rate_us_screen.h"

#include "engine/core/fields.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "framework/screens/screen_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/core/signals/ui_signals.h"

namespace fb {
namespace {

constexpr int kPreselectedStars = 4;
/// A finger that was steering must not dismiss the question before it has been read.
constexpr float kSecondsBeforeBackgroundCloses = 3;

}  // namespace

void RateUsScreensView::Init() { SetStars(kPreselectedStars); }

void RateUsScreensView::SetStars(int count) {
    rateAmount = count;
    // With five buttons, a count of 4 fills indices 0 to 3 and empties index 4.
    for (int i = 0; i < std::ssize(starButtons); ++i) starButtons[i]->GetImage()->fillAmount = i < count ? 1 : 0;
}

void RateUsScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("starButtons", starButtons)("closeBGButton", closeBGButton);
    fields("rateButton", rateButton)("closeButton", closeButton);
}

void RateUsScreensView::OnEnable() {
    MVCScreenView::OnEnable();
    // The index is captured by value, so each button keeps its own: the first sets one star, not
    // zero.
    for (int i = 0; i < std::ssize(starButtons); ++i)
        _clicks.push_back(starButtons[i]->onClick.Connect(this, [this, i] { SetStars(i + 1); }));
    _clicks.push_back(rateButton->onClick.Connect(this, &RateUsScreensView::OnRateAction));
    _clicks.push_back(closeButton->onClick.Connect(this, [this] { OnClose(); }));
    _clicks.push_back(closeBGButton->onClick.Connect(this, &RateUsScreensView::OnBackgroundClick));
    // Taken on each enabling, so the wait before the background closes starts over whenever the
    // screen is shown.
    _spawnTime = Time::Now();
}

void RateUsScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    // Emptied here because OnEnable adds every connection again.
    _clicks.clear();
}

void RateUsScreensView::OnBackgroundClick() {
    if (Time::Now() - _spawnTime > kSecondsBeforeBackgroundCloses) OnClose();
}

void RateUsScreensMediator::OnRegister() {
    view->Init();
    Listen(view->OnRate, &RateUsScreensMediator::OnRate);
    Listen(view->OnClose, &RateUsScreensMediator::Close);
}

void RateUsScreensMediator::OnRate(int stars) {
    // Sent before the screen is cleared, while the mediator is still in use.
    _uiSignals->RateUs.Dispatch(stars);
    Close();
}

void RateUsScreensMediator::Close() { ScreenSignalsExt::Clear(*_screenSignals, ScreenKeys::kRateUs); }

}  // namespace fb
