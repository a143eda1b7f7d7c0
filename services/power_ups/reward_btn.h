#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace fb {

class Button;

/// A HUD button that trades a rewarded ad for an advantage. It can be tapped only once its ad is ready.
class RewardBtn : public Component {
public:
    Handle<SceneObject> adIcon;
    Handle<Button> btn;
    bool isRVReady = false;

    /// Hides the tappable part until the ad is ready.
    void RefreshADState();
    virtual void OnBtnClick();
    /// Back to the idle state. It runs at the start and whenever the level's data is cleared.
    virtual void ResetUI() = 0;

    void ListFields(Fields& fields) override;

protected:
    explicit RewardBtn(std::string_view place) : _place(place) {}

    void OnStart() override;
    virtual void OnAdReady();
    virtual void GiveReward() = 0;

    /// Destroys the button, and answers true, in an edition without ads.
    bool LeaveIfAdsAreClosed();
    void PulseIcon(SceneObject* icon);

private:
    std::string_view _place;
};

/// Holds the power-up and shop buttons back until the level has started. Each decides at its own start whether to
/// show, from the level's index and its restored progress.
class PowerUpBar : public Component {
public:
    /// Inactive as authored.
    Handle<SceneObject> buttons;

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace fb
