#pragma once

#include "engine/core/math.h"
#include "engine/scene/bound_event.h"
#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

// The player's two controls: the stick that moves him, and the button that sends his army.
namespace fb {

struct AdSignals;
struct GameplaySignals;
struct InputSignals;
class Joystick;

/// The floating stick, under every other screen.
class JoystickScreensView : public MVCScreenView {
public:
    /// As if the finger went up.
    void ResetDirection();

    void ListFields(Fields& fields) override;

    /// In every physics step, also while the stick rests.
    Event<Vec2> OnJoystickAxis;
    Handle<Joystick> joystick;

private:
    void OnPhysicsStep() override;
};

/// Passes the stick on, and lets go of it after an ad.
class JoystickScreensMediator : public Mediator<JoystickScreensView> {
    Inject<InputSignals> _inputSignals{this};
    Inject<AdSignals> _adSignals{this};

    void OnRegister() override;
};

/// The button that starts a battle. It is open only while one can start.
class ChargeButtonScreensView : public MVCScreenView, public MethodSource {
public:
    void OnChargeClick() { ChargeClick(); }

    void ListMethods(Methods& methods) override;

    Event<> ChargeClick;
};

/// Turns the press into a charge.
class ChargeButtonScreensMediator : public Mediator<ChargeButtonScreensView> {
    Inject<GameplaySignals> _gameplaySignals{this};

    void OnRegister() override;
};

}  // namespace fb
