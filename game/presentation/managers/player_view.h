#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/views/mediator.h"
#include "framework/views/view.h"
#include "game/core/enums/currency_enums.h"

namespace fb {

class CurrencyVo;
class FootSolider;
class IPlayerModel;
class IRuntimeUnitModel;
class PlayerSoldier;
struct CameraSignals;
struct GameplaySignals;
struct InputSignals;
struct LevelSignals;
struct ModelSignals;

/// Turns the stick into orders for the player, or for what he rides, and takes control away and gives it back.
class PlayerView : public MVCView {
public:
    void SetPlayerMono(FootSolider* soldier);
    /// Only the stick's direction counts, as seen through the camera.
    void OnJoystickAxis(Vec2 axis);

    /// A camera pan overrules this, and returns control when it is over whatever was asked meanwhile.
    void AllowControl(bool allow);
    void OnPanInOutStarted();
    void OnPanInOutFinished();

    bool allowControl = true;

private:
    void OnLateUpdate() override;

    Handle<PlayerSoldier> _playerSoldier;
    bool _hasGivenMoveOrder = false;
    bool _isCameraPan = false;
};

/// Binds the player once the level is there, and tells the game of his purse, his health and his death.
class PlayerMediator : public Mediator<PlayerView> {
    Inject<InputSignals> _inputSignals{this};
    Inject<LevelSignals> _levelSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<CameraSignals> _cameraSignals{this};

    Handle<FootSolider> _playerSolider;
    /// To the soldier and the purse. A recovered level binds them a second time.
    std::vector<Connection> _playerConnections;
    float _lastVibTime = 0;

    void OnRegister() override;
    void OnRemove() override { _playerConnections.clear(); }
    void OnLevelInitialized();

    void OnCurrencyAdd(const CurrencyVo& purse, CurrencyType type, CurrencySource source);
    void OnCurrencySpend(const CurrencyVo& purse, CurrencyType type, CurrencySource source);
    void Vibrate();
    void OnHealthChange();
    void OnDead();
};

}  // namespace fb
