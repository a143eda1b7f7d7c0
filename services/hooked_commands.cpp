/*
 * Runs the three edition commands on the binder that the caller passes in. The magnet command gets
 * the level as its argument, the start log and the power stop take none, and no state is kept
 * here.
 */
#include "services/hooks/commands.h"

#include "framework/commands/command_binder.h"
#include "game/core/records/level_vo.h"
#include "services/analytics/progress_logs.h"
#include "services/power_ups/magnet_commands.h"
#include "services/power_ups/power_up_commands.h"

namespace fb {

void EditionCommands::PlaceMagnet(IMVCCommandBinder& commands, const LevelVo& level) {
    commands.RunCommand<GenerateMagnetDataFromConfig>(level);
}

void EditionCommands::LogLevelStart(IMVCCommandBinder& commands) { commands.RunCommand<LevelStartLog>(); }

void EditionCommands::StopPower(IMVCCommandBinder& commands) { commands.RunCommand<StopPowerCommand>(); }

}  // namespace fb
