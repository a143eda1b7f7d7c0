/*
 * Measures how long the game takes to launch and to run the frames of a staged battle, and writes
 * the figures into a report. Run launches a session, changes levels if asked, stages the battle
 * and hands both to TimeFrames, which times frame by frame and then adds the statistics. Memory is
 * read after the battle, while the session still lives, so it includes whatever the level changes
 * left behind. The verb succeeds when no new error was logged on the way.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "game/core/signals/debugger_signals.h"
#include "tools/playtest/game_session.h"
#include "tools/playtest/staged_battle.h"
#include "tools/playtest/verb.h"

namespace fb {
namespace {

constexpr float kBattleSeconds = 20;
constexpr int kLevelsInRotation = 6;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first two fields of statm count pages, total and then resident, so the page size turns them
// into bytes: 25,600 pages of 4096 bytes give 100 MB.
double ResidentMegabytes() {
    long allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Rounded(double figure) { return std::round(figure * 1000) / 1000; }

/// Times a staged battle, frame by frame, from the attack order on.
class BenchVerb : public Verb {
    std::vector<VerbArgument> Arguments() override {
        return {{"--units", &_units, "How many soldiers fight, half on each side (default: 200)"},
                {"--render", &_draws, "Draws every frame, at 540 x 960"},
                {"--level-changes", &_levelChanges, "Changes the level so many times first, to show leaks"},
                {"--shots", &_shotsFolder, "With --render: a folder for pictures of the battle"}};
    }

    bool Run(const PlaytestOptions& options, Data& report) override {
        if (_units < 2) throw std::invalid_argument("A battle takes at least 2 units");
        Log::SetPrintLevel(LogLevel::Error);  // Armies this large outgrow their pools, with a warning for each soldier.
        const int errorsBefore = Log::ErrorCount();
        std::unique_ptr<GameSession> game;
        report["launch_ms"] = Rounded(MillisecondsOf([&] { game = Launch(options); }));
        // The index wraps: changes 1 to 5 go to levels 1 to 5, the sixth to 0.
        for (int change = 1; change <= _levelChanges; ++change) SwitchToLevel(*game, change % kLevelsInRotation);

        StagedBattle battle(*game, _units);
        RenderSystem::Get().drawsEveryFrame = _draws;
        TimeFrames(*game, battle, report);
        report["units"] = _units;
        report["rss_mb"] = Rounded(ResidentMegabytes());
        report["shots"] = battle.Shots();
        report["deaths"] = battle.Deaths();
        return Log::ErrorCount() == errorsBefore;
    }

    /// Up to the first frame that a player could act on.
    std::unique_ptr<GameSession> Launch(const PlaytestOptions& options) const {
        EngineOptions engineOptions = options.ForEngine();
        // The mode must be set before the options move into the session, which is built with them.
        if (_draws) engineOptions.window.mode = WindowMode::Offscreen;
        auto game = std::make_unique<GameSession>(std::move(engineOptions));
        if (_draws) RenderSystem::Capture();
        game->PressStart();
        return game;
    }

    static void SwitchToLevel(GameSession& game, int index) {
        game.Get<DebuggerSignals>().OnSwitchLevelClick.Dispatch(index);
        game.AwaitLevel();
        game.PressStart();
    }

    void TimeFrames(GameSession& game, StagedBattle& battle, Data& report) const {
        constexpr size_t kFramesPerShot = 300;
        // The number of frames is fixed, however long each takes, so that runs can be compared.
        // lround keeps a quotient such as 1199.99 from losing a frame.
        std::vector<double> times(std::lround(kBattleSeconds / Time::kStep));
        gl::Stats most;
        for (size_t frame = 0; frame < times.size(); ++frame) {
            // The charge order falls within the first frame's time; reading the statistics and
            // saving pictures stay outside it.
            times[frame] = MillisecondsOf([&] {
                if (frame == 0) battle.Charge();
                game.RunFrame();
            });
            most.drawCalls = std::max(most.drawCalls, RenderSystem::LastFrameStats().drawCalls);
            most.triangles = std::max(most.triangles, RenderSystem::LastFrameStats().triangles);
            if (_draws && !_shotsFolder.empty() && frame % kFramesPerShot == 0)
                game.SaveScreenshot(std::filesystem::path(_shotsFolder) / fmt::format("frame{:04}.png", frame));
        }

        // Sorting loses the frame order but lets the figures below be read by position: of 1000
        // times, the median is at index 500, the 99th percentile at 990 and the longest at the
        // back.
        std::ranges::sort(times);
        report["frame_ms_mean"] = Rounded(std::reduce(times.begin(), times.end()) / times.size());
        report["frame_ms_median"] = Rounded(times[times.size() / 2]);
        report["frame_ms_p99"] = Rounded(times[times.size() * 99 / 100]);
        report["frame_ms_max"] = Rounded(times.back());
        if (!_draws) return;
        report["draw_calls"] = most.drawCalls;
        report["triangles"] = most.triangles;
    }

    int _units = 200;
    bool _draws = false;
    int _levelChanges = 0;
    std::string _shotsFolder;
};

}  // namespace

std::shared_ptr<Verb> MakeBenchVerb() { return std::make_shared<BenchVerb>(); }

}  // namespace fb
