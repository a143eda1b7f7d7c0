#pragma once

namespace fb {

class IMVCCommandBinder;
struct LevelVo;

/// The edition's commands that the level flow runs directly.
struct EditionCommands {
    /// Runs `GenerateMagnetDataFromConfig`.
    static void PlaceMagnet(IMVCCommandBinder& commands, const LevelVo& level);
    /// Runs `LevelStartLog`.
    static void LogLevelStart(IMVCCommandBinder& commands);
    /// Runs `StopPowerCommand`.
    static void StopPower(IMVCCommandBinder& commands);
};

}  // namespace fb
