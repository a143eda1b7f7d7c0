/*
 * Lets a process start once per use; its return makes it startable again.
 */
#include "framework/processes/process.h"

namespace fb {

void ContinuousProcess::Start() {
    // The flag is set before `DoStart`, because a process may finish and return itself in there,
    // which has to leave the flag cleared.
    if (!std::exchange(_isRunning, true)) DoStart();
}

void ContinuousProcess::OnReturn() {
    Process::OnReturn();
    _isRunning = false;
}

}  // namespace fb
