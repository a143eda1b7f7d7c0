/*
 * Steers the player from the joystick and reports what happens to him. Stick signals reach the
 * view through the mediator and become move orders for the soldier or his mount, unless he is dead
 * or control is withheld. When a level is initialized, the mediator finds the player's soldier,
 * connects to his purse and his events, and hands him to the view, which ignores the stick until
 * then. Purse, health and death events then go out as game signals.
 */
#include "game/presentation/managers/player_view.h"

#include "engine/camera/camera.h"
#include "engine/platform/haptics.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/input_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/stacks/base_currency_stacker.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"
#include "game/presentation/screens/guidance_screens.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/panels.h"
#include "services/hooks/rewards.h"

namespace fb {

void PlayerView::SetPlayerMono(FootSolider* soldier) {
    // The cast gives null for any other kind of soldier, and the stick then moves nobody. The
    // flags are added to those already set.
    _playerSoldier = dynamic_cast<PlayerSoldier*>(soldier);
    if (_playerSoldier)
        _playerSoldier->aiFeatures.aiFlags |=
            AIFlags::CAN_MOVE | AIFlags::CAN_ATTACK | AIFlags::CAN_ATTACK_WHILE_MOVING | AIFlags::CAN_MOVE_FOR_COMBAT;
}

void PlayerView::OnJoystickAxis(Vec2 axis) {
    if (!_playerSoldier || _playerSoldier->IsDead() || !allowControl) return;

    const Camera& camera = *Camera::Main();
    // Height is dropped before normalizing, so a camera that looks steeply down still gives full
    // speed along the ground. A stick pushed 0.3 or 1.0 the same way gives the same direction. The
    // reward's speed is multiplied in afterwards, since normalizing would cancel it.
    Vec3 direction = Normalized(WithY(camera.Forward() * axis.y + camera.Right() * axis.x, 0));
    if (PowerReward::isRewarding) direction *= PowerReward::moveSpeed;

    if (BaseMount* mount = _playerSoldier->currentMount)
        mount->Move(direction);
    else
        _playerSoldier->Move(direction);
    _hasGivenMoveOrder = true;
}

// A horse runs on until it is told otherwise.
void PlayerView::OnLateUpdate() {
    // Reading the flag also clears it, so one order counts for one late update. An order refused
    // for lack of control never sets it, which is how a horse comes to a stop when control is
    // taken away.
    if (!_playerSoldier || std::exchange(_hasGivenMoveOrder, false)) return;
    if (BaseMount* mount = _playerSoldier->currentMount; mount && mount->mountType == MountType::HORSE)
        mount->Move(kZero);
}

void PlayerView::AllowControl(bool allow) {
    // During a pan the result is false even for a request to allow, and that request is not
    // remembered.
    allowControl = allow && !_isCameraPan;
    if (_playerSoldier) _playerSoldier->forceDisableInteraction = !allowControl;
}

void PlayerView::OnPanInOutStarted() {
    _isCameraPan = true;
    AllowControl(false);
}

void PlayerView::OnPanInOutFinished() {
    // Counted from the finish event, which comes as the camera starts back. With the camera
    // manager's 2 s look, control returns about 4.2 real seconds after the pan began.
    constexpr float kRealSecondsToPanBack = 2.2f;
    tween::Delay(this, kRealSecondsToPanBack, [this] {
        // The flag must fall first, or the next call would still refuse control.
        _isCameraPan = false;
        AllowControl(true);
    }).Unscaled();
}

void PlayerMediator::OnRegister() {
    Listen(_inputSignals->OnJoystickAxis, [this](Vec2 axis) { view->OnJoystickAxis(axis); });
    Listen(_levelSignals->OnLevelInitilized, &PlayerMediator::OnLevelInitialized);
    Listen(_gameplaySignals->SetAllowPlayerControl, [this](bool allow) { view->AllowControl(allow); });
    Listen(_cameraSignals->OnPanInOutStarted, [this] { view->OnPanInOutStarted(); });
    Listen(_cameraSignals->OnPanInOutFinished, [this] { view->OnPanInOutFinished(); });
}

void PlayerMediator::OnLevelInitialized() {
    // Old connections go before new ones are made, so a second initialization does not report each
    // purse change twice.
    _playerConnections.clear();
    const auto player = _runtimeUnitModel->GetPlayer();
    _playerSolider = player && player->gameObjectRef ? player->gameObjectRef->Get<FootSolider>() : nullptr;
    if (!_playerSolider) return;

    const std::shared_ptr<CurrencyVo>& purse = _playerModel->PlayerCurrency();
    // The search includes inactive children, so a pile that is switched off is bound too. The
    // player's object must have a stacker below it.
    const Handle<BaseCurrencyStacker> pile =
        _playerSolider->Object()->GetInChildren<BaseCurrencyStacker>(Inactive::Include);
    pile->BindCurrencyVo(purse);

    _playerConnections.push_back(
        purse->OnCurrencyAdd.Connect(this, [this](CurrencyVo& changed, CurrencyType type, const TransformVo&,
                                                  CurrencySource source) { OnCurrencyAdd(changed, type, source); }));
    _playerConnections.push_back(purse->OnCurrencySpend.Connect(this, &PlayerMediator::OnCurrencySpend));
    _playerConnections.push_back(_playerSolider->OnDead.Connect(this, &PlayerMediator::OnDead));
    _playerConnections.push_back(_playerSolider->OnHealthChange.Connect(this, &PlayerMediator::OnHealthChange));

    view->SetPlayerMono(_playerSolider);
    LocationIndicatorScreensView::player = _playerSolider;
}

void PlayerMediator::OnCurrencyAdd(const CurrencyVo& purse, CurrencyType type, CurrencySource source) {
    Vibrate();
    // The signal carries what the purse reports for this currency after the change, not the amount
    // added.
    _modelSignals->OnPlayerCurrencyChanged.Dispatch({source, type, purse.GetCurrency(type), /*isSpend=*/false});
    if (purse.IsCapacityFull()) _modelSignals->OnPlayerCurrencyMaxCapacity.Dispatch();
}

void PlayerMediator::OnCurrencySpend(const CurrencyVo& purse, CurrencyType type, CurrencySource source) {
    Vibrate();
    _modelSignals->OnPlayerCurrencyChanged.Dispatch({source, type, purse.GetCurrency(type), /*isSpend=*/true});
}

void PlayerMediator::Vibrate() {
    constexpr float kSecondsBetweenPulses = 0.1f;
    // Adds and spends share this limit. After a pulse at 5.00 s, a change at 5.06 s is silent and
    // one at 5.12 s pulses again.
    if (Time::Now() - _lastVibTime <= kSecondsBetweenPulses) return;
    _lastVibTime = Time::Now();
    Haptics::Play(HapticImpact::MEDIUM);
}

void PlayerMediator::OnHealthChange() {
    _gameplaySignals->OnPlayerTakeDamage.Dispatch(_playerSolider->Stats().currentHealth());
}

void PlayerMediator::OnDead() {
    // With a rewarded revive at hand the panel opens instead, and the death signal is not sent
    // from here.
    if (ZERodUvuvero::isRewardedAvailableImmediately_event(ZERodUvuvero::revive))
        EditionPanels::ShowRevivePanel(_playerSolider->GetUnitVo());
    else
        _gameplaySignals->OnPlayerDied.Dispatch(_playerSolider->GetUnitVo());
}

}  // namespace fb
