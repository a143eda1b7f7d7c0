#pragma once

#include <memory>

#include "engine/time/routine.h"
#include "framework/commands/command.h"

// The three steps of a new unit, in this order: it takes a place in its stack, fetches a weapon and walks to that
// place.

namespace fb {

class AmmoHqBuildingMono;
class FootSolider;
class IGameModel;
class IRuntimeHqModel;
class IUpdateProvider;
class UnitVo;
struct GameplaySignals;
struct ModelSignals;

/// Reserves the new unit's place, so that the stack counts it while it is still on its way.
class AddUnitToCorrectStackCommand : public MVCCommand<> {
    void Execute() override;

    Payload<std::shared_ptr<UnitVo>> _unitVo{this};
};

/// Walks a new soldier to the ammo building if that has a weapon left for him. A combat calls the errand off.
class MoveUnitToAmmoBuildingCommand : public MVCCommand<> {
    void Execute() override;
    Routine FetchWeapon(Handle<FootSolider> soldier, Handle<AmmoHqBuildingMono> ammo);
    bool IsCalledOff(const FootSolider* soldier) const;
    void Arm(FootSolider& soldier, AmmoHqBuildingMono& ammo);

    Payload<std::shared_ptr<UnitVo>> _unitVo{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IUpdateProvider> _updateProvider{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<IGameModel> _gameModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
};

/// Sends the new unit to its stand point.
class MoveUnitToCorrectStackPositionCommand : public MVCCommand<> {
    void Execute() override;

    Payload<std::shared_ptr<UnitVo>> _unitVo{this};
};

}  // namespace fb
