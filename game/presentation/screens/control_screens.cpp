/*
 * Sends the joystick's direction into the input signals at each physics step, and a press of the
 * charge button into the signal that starts combat.
 */
#include "game/presentation/screens/control_screens.h"

#include "engine/core/fields.h"
#include "engine/ui/joystick.h"
#include "game/core/signals/ad_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/input_signals.h"

namespace fb {

void JoystickScreensView::ResetDirection() { joystick->Release(); }

void JoystickScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("joystick", joystick);
}

void JoystickScreensView::OnPhysicsStep() {
    if (OnJoystickAxis.HasListeners()) OnJoystickAxis(joystick->Direction());
}

void JoystickScreensMediator::OnRegister() {
    Forward(view->OnJoystickAxis, _inputSignals->OnJoystickAxis);
    // Both kinds of ad release the stick, so a direction held when the ad appeared does not go on
    // moving the player.
    Listen(_adSignals->OnInterShown, [this] { view->ResetDirection(); });
    Listen(_adSignals->OnRewardedShown, [this] { view->ResetDirection(); });
}

void ChargeButtonScreensView::ListMethods(Methods& methods) {
    // Makes the handler reachable by this name.
    methods("OnChargeClick", this, &ChargeButtonScreensView::OnChargeClick);
}

void ChargeButtonScreensMediator::OnRegister() { Forward(view->ChargeClick, _gameplaySignals->StartCombat); }

}  // namespace fb
