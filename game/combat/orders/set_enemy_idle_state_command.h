#pragma once

#include "framework/commands/command.h"

namespace fb {

class IRuntimeUnitModel;

/// Puts every enemy on guard: he keeps his place, and fires at the player and at helicopters that come near.
class SetEnemyIdleStateCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace fb
