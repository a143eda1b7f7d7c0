/*
 * Opens and closes the settings panel, flips the sound and haptic switches, and leads to web
 * pages. The view has no on or off flags: a switch's sprite is its state. A click flips the sprite
 * and raises an event, which the mediator writes to the player model. The mediator also sets both
 * sprites from the model at the start, and an ad is shown and hidden together with the panel.
 */
#include "game/presentation/screens/settings_screen.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/core/models/player_model.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/pages.h"

namespace fb {

void SettingsScreensView::Init(bool isSoundOn, bool isHapticOn) {
    ShowSwitch(soundButton, isSoundOn);
    ShowSwitch(hapticButton, isHapticOn);
}

void SettingsScreensView::OnToggleableClick(Button* button, const Event<bool>& toggled) {
    // Reads the old state from the picture and inverts it: a button with `offSprite` gives true
    // and is switched on. Any sprite other than `onSprite` counts as off.
    const bool isOn = button->GetImage()->sprite != onSprite;
    // The picture changes before the event is raised, so listeners find the button already in its
    // new state.
    ShowSwitch(button, isOn);
    toggled(isOn);
}

void SettingsScreensView::OnSettingsClick(bool isOpen) {
    // The panel and the button that opens it are shown in turn, never both after this call.
    settingsPanel->SetActive(isOpen);
    settingsButton->Object()->SetActive(!isOpen);
    // Hiding needs no instance, but showing does. Without one the panel still opens, only with no
    // ad.
    if (!isOpen)
        ZERodUvuvero::hideOriginAds(ZERodUvuvero::kPanelPlace);
    else if (ZERodUvuvero::instance)
        ZERodUvuvero::instance->showOriginAds(ZERodUvuvero::kPanelPlace);
}

void SettingsScreensView::VaroClick() { EditionPages::OpenPublisherPage("home"); }

void SettingsScreensView::FacebookClick() { EditionPages::OpenPublisherPage("facebook"); }

void SettingsScreensView::TwitterClick() { EditionPages::OpenPublisherPage("twitter"); }

void SettingsScreensView::InstagramClick() { EditionPages::OpenPublisherPage("instagram"); }

void SettingsScreensView::YoutubeClick() { EditionPages::OpenPublisherPage("youtube"); }

void SettingsScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("settingsPanel", settingsPanel)("settingsButton", settingsButton);
    fields("closeBGButton", closeBGButton)("closeButton", closeButton);
    fields("soundButton", soundButton)("hapticButton", hapticButton)("onSprite", onSprite)("offSprite", offSprite);
    fields("userButton", userButton)("privacyButton", privacyButton);
}

void SettingsScreensView::OnEnable() {
    MVCScreenView::OnEnable();
    // Keeps each connection in `_clicks` so that `OnDisable` can drop them together. If they piled
    // up over several enables, one click would flip a switch twice and leave it as it was.
    const auto onClick = [this](Button* button, auto action) {
        _clicks.push_back(button->onClick.Connect(this, action));
    };
    onClick(settingsButton, [this] { OnSettingsClick(true); });
    onClick(closeBGButton, [this] { OnSettingsClick(false); });
    onClick(closeButton, [this] { OnSettingsClick(false); });
    // Both switches share one handler; the button and the event passed here tell it which setting
    // is meant.
    onClick(soundButton, [this] { OnToggleableClick(soundButton, ToggleSound); });
    onClick(hapticButton, [this] { OnToggleableClick(hapticButton, ToggleHaptic); });
    onClick(userButton, [] { EditionPages::OpenUserAgreementByWeb(); });
    onClick(privacyButton, [] { EditionPages::OpenPrivacyPolicy(); });
}

void SettingsScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    // The next `OnEnable` connects everything again.
    _clicks.clear();
    // The ad is not part of the screen, and would outlast it.
    if (settingsPanel->IsActive()) ZERodUvuvero::hideOriginAds(ZERodUvuvero::kPanelPlace);
}

void SettingsScreensView::ShowSwitch(Button* button, bool isOn) const {
    button->GetImage()->sprite = isOn ? onSprite : offSprite;
}

void SettingsScreensMediator::OnRegister() {
    // Setting the pictures raises no toggle event, so showing the saved values does not write them
    // back to the model.
    view->Init(_playerModel->SoundEnabled(), _playerModel->HapticEnabled());
    Listen(view->ToggleSound, [this](bool isOn) { _playerModel->SetSoundEnabled(isOn); });
    Listen(view->ToggleHaptic, [this](bool isOn) { _playerModel->SetHapticEnabled(isOn); });
}

}  // namespace fb
