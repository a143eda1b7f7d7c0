#pragma once

#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "framework/commands/command.h"

namespace fb {

class BaseMount;
class IPlayerModel;
class IPrefabModel;
class IRuntimeHqModel;
class IRuntimeUnitModel;
class IUpdateProvider;
class Parachute;
class PlayerSoldier;
class UnitVo;
struct CameraSignals;
struct GameplaySignals;
struct LevelSignals;

/// Scatters the tags that the dead player carried, and stands him up at the base a little later.
class PlayerDiedCommand : public MVCCommand<> {
protected:
    /// He stands at the base again.
    virtual void OnRevived() {}

private:
    Payload<std::shared_ptr<UnitVo>> _playerUnitVo{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<LevelSignals> _levelSignals{this};
    ContextView _context{this};

    void Execute() override;
    void DropCarriedTags();
    void Revive();
};

/// Lets a player whose plane was shot down glide home, out of harm's way and out of his own control.
class ParachutePlayerBackToBaseCommand : public MVCCommand<> {
    Payload<Handle<BaseMount>> _baseMount{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IPrefabModel> _prefabModel{this};
    Inject<IUpdateProvider> _updateProvider{this};
    ContextView _context{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<CameraSignals> _cameraSignals{this};

    void Execute() override;
    Routine ParachuteRoutine(Handle<PlayerSoldier> player, Handle<Parachute> parachute, Vec3 point);
};

}  // namespace fb
