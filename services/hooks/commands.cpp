/*
 * Gives the three hooks bodies that only cast their parameters to void, which avoids
 * unused-parameter warnings. A call returns at once and leaves the binder and the level untouched.
 */
#include "services/hooks/commands.h"

#include "framework/commands/command_binder.h"

namespace fb {

void EditionCommands::PlaceMagnet(IMVCCommandBinder& commands, const LevelVo& level) {
    (void)commands, (void)level;  // PENDING commands.RunCommand<GenerateMagnetDataFromConfig>(level);
}

void EditionCommands::LogLevelStart(IMVCCommandBinder& commands) {
    (void)commands;  // PENDING commands.RunCommand<LevelStartLog>();
}

void EditionCommands::StopPower(IMVCCommandBinder& commands) {
    (void)commands;  // PENDING commands.RunCommand<StopPowerCommand>();
}

}  // namespace fb
