#pragma once

#include <memory>
#include <string>

#include "engine/time/routine.h"
#include "game/combat/tutorial/tutorial_levels.h"
#include "game/core/enums/building_enums.h"
#include "game/core/enums/tutorial_type.h"
#include "game/core/flow/base_updater_command.h"

// The steps that lead a newcomer with an arrow and a few words.

namespace fb {

class HqBuildingVo;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeUnitModel;
class ITutorialModel;
class SceneObject;
struct GameplaySignals;
struct MountSignals;

/// A step decides at its start whether it is due, and then lives until its routine is through. All steps share one
/// arrow: showing it takes it from whoever had it.
class TutorialStepCommand : public BaseUpdaterCommand {
protected:
    enum class Comes { OncePerLevel, OncePerGame };

    TutorialStepCommand(TutorialType type, Comes comes, int lastLevel = kLastTutorialLevel)
        : _type(type), _comes(comes), _lastLevel(lastLevel) {}

    Inject<IPlayerModel> playerModel{this};
    Inject<ITutorialModel> tutorialModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};

    virtual Routine TutorialRoutine() = 0;
    void OnRemove() override;

    /// The arrow stays until it is cleared.
    void ShowArrow(SceneObject* target, std::string message);
    /// Leaves alone an arrow that another step has shown since.
    void ClearArrow();
    void MarkDone();
    /// Throws when the base has none.
    std::shared_ptr<HqBuildingVo> Building(BuildingType type) const;

private:
    void OnInit() final;
    Routine Run();
    int DoneKeyLevel() const;

    const TutorialType _type;
    const Comes _comes;
    const int _lastLevel;
    RoutineHandle _routine;
    bool _hasArrow = false;
};

/// Leads to the dispenser and then to the first tent, and keeps the other areas shut until the tent stands.
class ShowFirstTentTutorialCommand : public TutorialStepCommand {
public:
    ShowFirstTentTutorialCommand() : TutorialStepCommand(TutorialType::SHOW_FIRST_TENT, Comes::OncePerLevel) {}

private:
    Routine TutorialRoutine() override;
    void OnRemove() override;
    void DisableBuildingInteractions() { SetAreasShut(true); }
    void EnableBuildingInteractions() { SetAreasShut(false); }
    void SetAreasShut(bool areShut);

    bool _areAreasShut = false;
};

/// Points at the rank area until the player has the rank that the last flag asks for.
class ShowRankUpgradeAreaOnGameEndTutorialCommand : public TutorialStepCommand {
public:
    ShowRankUpgradeAreaOnGameEndTutorialCommand()
        : TutorialStepCommand(TutorialType::SHOW_RANK_AREA, Comes::OncePerLevel) {}

private:
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};

    Routine TutorialRoutine() override;
};

/// Points at the enemy's flag until the player is near it.
class ShowFlagTutorialCommand : public TutorialStepCommand {
public:
    ShowFlagTutorialCommand() : TutorialStepCommand(TutorialType::SHOW_FLAG, Comes::OncePerLevel) {}

private:
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    Routine TutorialRoutine() override;
};

/// Points at the silo until the nuke is fired.
class UseNukeBuildingTutorialCommand : public TutorialStepCommand {
public:
    UseNukeBuildingTutorialCommand() : TutorialStepCommand(TutorialType::USE_NUKE, Comes::OncePerGame, kLastLevel) {}

private:
    static constexpr int kLastLevel = 1;

    Routine TutorialRoutine() override;

    bool _hasFired = false;
};

/// Points at the plane until the player gets on it, or on any other mount.
class UseAirportBuildingTutorialCommand : public TutorialStepCommand {
public:
    UseAirportBuildingTutorialCommand() : TutorialStepCommand(TutorialType::USE_AIRPORT, Comes::OncePerGame) {}

private:
    Inject<MountSignals> _mountSignals{this};

    Routine TutorialRoutine() override;

    bool _hasMounted = false;
};

}  // namespace fb
