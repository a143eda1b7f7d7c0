/*
 * Adds the overlay in debug runs and averages its figures over samples of at least half a second.
 */
#include "services/debug/performance_tool.h"

#include <fmt/core.h>

#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"

namespace fb {

void PerformanceToolManager::OnCreate() {
    if (Application::IsDebug()) _overlay->Instantiate(Object());
}

void PerformanceOverlay::OnUpdate() {
    constexpr float kSampleSeconds = 0.5f;
    ++_frames;
    _seconds += Time::RealDelta();
    if (_seconds < kSampleSeconds) return;
    // Divides by the measured time, not by 0.5: 31 frames in 0.62 seconds give 50 fps.
    Object()->Require<Text>()->text =
        fmt::format("{:.0f} fps  {} draws", _frames / _seconds, RenderSystem::LastFrameStats().drawCalls);
    _frames = 0;
    _seconds = 0;
}

}  // namespace fb
