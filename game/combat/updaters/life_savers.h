#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "game/core/flow/base_updater_command.h"
#include "game/entities/units/unit_ref.h"

namespace fb {

class CombatUnit;
class IRuntimeHqModel;
class IRuntimeUnitModel;
class LifeSaverUnit;
class MedicTentHqBuildingMono;
struct GameplaySignals;

/// Sends the stretcher crews for the fallen who are marked as injured, and lays those down in the medic tent.
class LifeSaverUpdaterCommand : public BaseUpdaterCommand {
    /// A crew and its errand. Its index in the list chooses its stand point.
    struct Crew {
        UnitRef<LifeSaverUnit> unit;
        RoutineHandle carry = {};
        /// The soldier it has gone for or carries, until it lays him in the tent.
        UnitRef<CombatUnit> errand = {};
    };

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
    void OnLifeSaverSpawned(const std::shared_ptr<UnitVo>& unit);
    void OnCombatCompleted(bool hasWon);
    void OnNewSectionLoaded() { AbandonTheWounded(); }

    void FindAlreadyDeadUnits();
    void FindAlreadyPresentLifeSavers();
    void MoveAllLifeSaversToStandPos();
    void MoveToStandPos(int crewIndex);
    std::optional<int> GetFreeLifeSaver() const;
    void FetchWoundedSolider(int crewIndex, UnitRef<CombatUnit> wounded);
    Routine Carry(int crewIndex, UnitRef<CombatUnit> wounded);
    void LayInTent(const UnitVo& wounded);
    void AbandonTheWounded();
    void RemoveTheFallenGivenUp();

    Handle<MedicTentHqBuildingMono> _medicTentHqBuilding;
    std::vector<Crew> _lifeSaverUnits;
    std::deque<UnitRef<CombatUnit>> _unitsThatAreMarkedForRecovery;
};

/// Puts the wounded back on their stretchers after the tent has moved.
class TeleportWoundedSoldiersToCorrectPositionCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

}  // namespace fb
