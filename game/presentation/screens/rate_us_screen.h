/*
 * Carries a star rating from the buttons to the rest of the game. The view keeps the current
 * choice in `rateAmount` and turns it into an `OnRate` event when the player confirms. The
 * mediator has its own handlers for rating and closing, and reaches the game through two injected
 * sets of signals.
 */
#pragma once

#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

namespace fb {

class Button;
struct ScreenSignals;
struct UISignals;

/// Asks for one to five stars.
class RateUsScreensView : public MVCScreenView {
public:
    /// Preselects four stars.
    void Init();
    void SetStars(int count);
    // Sends `rateAmount` as it stands, with no range check here, so it is 0 if nothing has set a
    // count yet.
    void OnRateAction() { OnRate(rateAmount); }

    void ListFields(Fields& fields) override;

    Event<int> OnRate;
    Event<> OnClose;

    std::vector<Handle<Button>> starButtons;
    Handle<Button> closeBGButton;
    Handle<Button> rateButton;
    Handle<Button> closeButton;
    int rateAmount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackgroundClick();

    std::vector<Connection> _clicks;
    float _spawnTime = 0;
};

/// Reports the rating, and closes the screen.
class RateUsScreensMediator : public Mediator<RateUsScreensView> {
    Inject<UISignals> _uiSignals{this};
    Inject<ScreenSignals> _screenSignals{this};

    void OnRegister() override;
    void OnRate(int stars);
    void Close();
};

}  // namespace fb
