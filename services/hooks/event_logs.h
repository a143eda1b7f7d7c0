#pragma once

namespace fb {

class IMVCCommandBinder;

/// The game's way to the analytics commands that no signal runs. Each runs the command that it names.
struct EventLogs {
    static void RunNukeFireLog(IMVCCommandBinder& commandBinder);
    static void RunPlaneEnterLog(IMVCCommandBinder& commandBinder);
    static void RunMedicInteractedLog(IMVCCommandBinder& commandBinder);
};

}  // namespace fb
