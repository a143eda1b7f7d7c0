#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/commands/command.h"

// What the player gets for watching an ad.

namespace fb {

class IRuntimeHqModel;
class SceneObject;
class IRuntimeUnitModel;
struct GameplaySignals;
struct ModelSignals;

/// Shows the rewarded ad of a place, and grants its reward if that is earned. Without an ad ready it does nothing.
class BaseRewardedCommand : public MVCCommand<> {
protected:
    virtual std::string_view Place() const = 0;
    virtual void Grant() = 0;

private:
    ContextView _context{this};

    void Execute() override;
    void OnRewardedResult(bool isRewarded);
};

/// A helicopter joins the battle.
class RewardedAirSupportCommand : public BaseRewardedCommand {
    std::string_view Place() const override;
    void Grant() override;
};

/// A free crate falls by the dispenser, or by the player if he is far out: on him, or ahead of the place he stands in.
class RewardedDropBoxCommand : public BaseRewardedCommand {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    std::string_view Place() const override;
    void Grant() override;
    Vec3 ClearOfPlaces(const SceneObject& player) const;
};

/// The nuke fires at once.
class RewardedRearmNukeCommand : public BaseRewardedCommand {
    std::string_view Place() const override;
    void Grant() override;
};

/// The plane is repaired and fully loaded, and the player boards it.
class RewardedRepairRearmPlaneCommand : public BaseRewardedCommand {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};

    std::string_view Place() const override;
    void Grant() override;
};

}  // namespace fb
