#pragma once

#include <string>

#include "framework/commands/command.h"
#include "game/core/enums/building_enums.h"
#include "game/core/signals/gameplay_signals.h"

// Progress goes to the studio as pairs of "started" and "succeeded". Level index L has the ids from 1000 * (L + 1) on:
// first its buildings by their order in the base, then, beyond their count, its combat and its sections.

namespace fb {

class IAnalyticsModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;

/// The id of the level with that index.
int AnalyticsLevelId(int levelIndex);

/// Base of the reports: it knows the ids.
class ProgressLog : public MVCCommand<> {
protected:
    /// An id, and the "game_id" that goes with it.
    struct Subject {
        int id;
        std::string name;
    };

    int LevelId() const;
    Subject Combat() const;
    Subject Section() const;
    /// Throws when the base has no such building.
    Subject Building(BuildingType type) const;

    static void Started(const Subject& subject);
    static void Succeeded(const Subject& subject);
    bool IsMarked(const Subject& subject) const;
    void MarkAndStart(const Subject& subject);
    /// The first use of a building starts it, and every later one succeeds.
    void ReportUse(BuildingType type);

private:
    int FirstId() const;
    int BuildingCount() const;

    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IAnalyticsModel> _analyticsModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
};

/// A level was built afresh, and not restored.
class LevelStartLog : public ProgressLog {
    void Execute() override;
};

/// A level was won.
class LevelSuccessLog : public ProgressLog {
    void Execute() override;
};

/// The army charged.
class CombatStartedLog : public ProgressLog {
    void Execute() override { Started(Combat()); }
};

/// A combat ended, won or lost. Its figures are not reported.
class CombatStatisticsLog : public ProgressLog {
    Payload<GameplaySignals::CombatStatisticsArgs> _combatStatisticsArgs{this};

    void Execute() override { Succeeded(Combat()); }
};

/// A section's enemies are all dead. It starts once.
class SectionStartLog : public ProgressLog {
    void Execute() override;
};

/// The flag of a section that was reported as started has been taken.
class SectionCompleteLog : public ProgressLog {
    void Execute() override;
};

/// The nuke was fired.
class NukeFireLog : public ProgressLog {
    void Execute() override { ReportUse(BuildingType::NUKE_BUILDING); }
};

/// The player took off.
class PlaneEnterLog : public ProgressLog {
    void Execute() override { ReportUse(BuildingType::AIRPORT_BUILDING); }
};

/// A mount was bought.
class MountPurchaseLog : public ProgressLog {
    void Execute() override;
};

/// The medic tent sent soldiers back to the stack.
class MedicInteractedLog : public ProgressLog {
    void Execute() override;
};

}  // namespace fb
