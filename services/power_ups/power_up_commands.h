#pragma once

#include "engine/core/event.h"
#include "game/core/flow/base_updater_command.h"
#include "game/core/flow/player_death.h"

namespace fb {

class IRuntimeUnitModel;

// Each of these runs once and is done. One that starts a reward shows it and then raises its `OnPowerExecute`, on which
// the reward's button sets the flag that the game reads.

/// Shows the aura of the player and of his foot soldiers.
class PowerCommand : public BaseUpdaterCommand {
public:
    static inline Event<> OnPowerExecute;

private:
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

/// Hides the aura of the player and of his living foot soldiers.
class StopPowerCommand : public BaseUpdaterCommand {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

/// Shows the player's shield.
class ShieldCommand : public MVCCommand<> {
public:
    static inline Event<> OnPowerExecute;

private:
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

/// Hides the player's shield.
class StopShieldCommand : public BaseUpdaterCommand {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

/// Starts the horse reward. The horse comes when the player next walks out of the base.
class HorseCommand : public MVCCommand<> {
public:
    static inline Event<> OnPowerExecute;

private:
    void Execute() override;
};

/// An ordinary death, after which the player stands up with the power-up running.
class PlayerReviveWithPowerCommand : public PlayerDiedCommand {
    void OnRevived() override;
};

}  // namespace fb
