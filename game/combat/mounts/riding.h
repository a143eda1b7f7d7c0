#pragma once

#include <memory>
#include <string_view>

#include "framework/commands/command.h"
#include "game/core/enums/pool_key.h"

// Getting on and off. A mount is a unit that exists only while the player rides it.

namespace fb {

class BaseMount;
class IEntityDataModel;
class IGameModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class PlayerSoldier;
class UnitVo;
struct ModelSignals;
struct MountSignals;

/// Null while there is no player in the scene.
PlayerSoldier* FindPlayerSoldier(const IRuntimeUnitModel& units);

/// What the commands that put the player on a mount share.
class BaseAttachMountCommand : public MVCCommand<> {
protected:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<MountSignals> mountSignals{this};

    /// A new mount at full health with the player on it, as yet unannounced. Null when the key names no unit.
    BaseMount* SpawnMountUnder(PlayerSoldier& player, PoolKey key, std::string_view name);
    /// The same; throws instead of null.
    BaseMount& RequireMountUnder(PlayerSoldier& player, PoolKey key, std::string_view name);
};

/// Puts the player on his ground mount, which is always the horse.
class AttachPlayerCurrentMountCommand : public BaseAttachMountCommand {
    Inject<IPlayerModel> _playerModel{this};

    void Execute() override;
};

/// Puts the player in the mech, as damaged as he left it, and lets him fight also between battles.
class AttachMechMountToPlayerCommand : public BaseAttachMountCommand {
    Inject<IPlayerModel> _playerModel{this};

    void Execute() override;
    void EngageAllEnemies(PlayerSoldier& player);
};

/// Takes the player off his mount, if he has one, and removes it.
class DetachPlayerCurrentMountCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<MountSignals> _mountSignals{this};
    Inject<IGameModel> _gameModel{this};
    Inject<IPlayerModel> _playerModel{this};

    void Execute() override;
};

/// Removes every mount, ridden or not.
class ClearAnyMountIfPresentCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

/// Announces the death of a mount, and takes the player off it.
class KillPlayerCurrentMountCommand : public MVCCommand<std::shared_ptr<UnitVo>> {
public:
    /// The horse has died, which ends its power-up.
    static inline Event<> OnHorseStop;

private:
    Inject<MountSignals> _mountSignals{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute(std::shared_ptr<UnitVo> unit) override;
};

/// A dead mech needs a new pod, and a dead ground mount leaves its building empty.
class MountKilledCommand : public MVCCommand<> {
    Payload<Handle<BaseMount>> _baseMount{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<ModelSignals> _modelSignals{this};

    void Execute() override;
};

}  // namespace fb
