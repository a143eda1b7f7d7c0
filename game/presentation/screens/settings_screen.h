#pragma once

#include "engine/ui/sprite.h"
#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

namespace fb {

class Button;
class IPlayerModel;

/// The settings button, and the panel that it opens.
class SettingsScreensView : public MVCScreenView {
public:
    void Init(bool isSoundOn, bool isHapticOn);
    /// Flips a switch, whose picture is its state, and raises `toggled` with the new one.
    void OnToggleableClick(Button* button, const Event<bool>& toggled);
    void OnSettingsClick(bool isOpen);

    // The publisher's pages.
    void VaroClick();
    void FacebookClick();
    void TwitterClick();
    void InstagramClick();
    void YoutubeClick();

    void ListFields(Fields& fields) override;

    Event<bool> ToggleSound;
    Event<bool> ToggleHaptic;

    Handle<SceneObject> settingsPanel;
    Handle<Button> settingsButton;
    Handle<Button> closeBGButton;
    Handle<Button> closeButton;
    Handle<Button> soundButton;
    Handle<Button> hapticButton;
    Handle<Button> userButton;
    Handle<Button> privacyButton;
    Sprite onSprite;
    Sprite offSprite;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowSwitch(Button* button, bool isOn) const;

    std::vector<Connection> _clicks;
};

/// Keeps the switches in the player's save.
class SettingsScreensMediator : public Mediator<SettingsScreensView> {
    Inject<IPlayerModel> _playerModel{this};

    void OnRegister() override;
};

}  // namespace fb
