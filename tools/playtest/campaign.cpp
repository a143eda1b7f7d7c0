/*
 * Runs a whole campaign with the bot at the stick and writes the outcome into a report. Run starts
 * a session, hands the habits from the command line to a Bot and asks it to win one level after
 * another until the number is reached or a level fails. Screenshots hang on the bot's moments, and
 * success is judged by the errors logged during the run.
 */
#include <map>

#include "engine/core/log.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/verb.h"

namespace fb {
namespace {

constexpr float kMostSecondsPerLevel = 40 * 60;

/// Lets the bot play level after level.
class CampaignVerb : public Verb {
    std::vector<VerbArgument> Arguments() override {
        return {
            {"--levels", &_levels, "How many more levels to win (default: the rest, and the last one's repeat)"},
            {"--no-rewards", &_refusesRewards, "Turn down everything that costs an ad"},
            {"--shots", &_shotsFolder, "A folder for screenshots of each level's sights"},
            {"--rash", &_habits.chargesTooEarly, "Charge with one soldier at first"},
            {"--reckless", &_habits.diesWithItsPile, "Die with a full pile once a section"},
            {"--spendthrift", &_habits.spendsCarelessly, "Buy everything else before the rank"},
            {"--by-sight", &_habits.aimsBySight, "Stand only where the screen shows an area, and never step further"},
            {"--verbose", &_isVerbose, "Print the whole log, with the bot's errands"},
        };
    }

    bool Run(const PlaytestOptions& options, Data& report) override {
        // Errors from before the run are not held against it.
        const int errorsBefore = Log::ErrorCount();
        if (_isVerbose) Log::SetPrintLevel(LogLevel::Info);
        EngineOptions engineOptions = options.ForEngine();
        if (!_shotsFolder.empty()) engineOptions.window.mode = WindowMode::Offscreen;
        // The survey and the bot refer to this session, so it is declared before them and outlives
        // them.
        GameSession game(std::move(engineOptions));
        const Survey survey(game);

        _habits.takesRewards = !_refusesRewards;
        Bot bot(game, _habits);
        // Without a folder onMoment stays unset, which is why it is tested before the call for a
        // stuck bot.
        if (!_shotsFolder.empty()) bot.onMoment = [&](std::string_view moment) { Shoot(game, moment); };
        // A negative number means that none was given. With 10 levels and the player at index 3 it
        // becomes 8: levels 3 to 9 and one repeat. A player past the end still plays one.
        if (_levels < 0) _levels = std::max(1, LevelCount() + 1 - survey.LevelIndex());

        // Set before the first level, so the report has these entries even when nothing is won.
        report["levels_won"] = 0;
        report["game_seconds"] = Data::List();
        report["battles"] = 0;
        for (int won = 1; won <= _levels; ++won) {
            const float start = Time::Now();
            const bool hasWon = bot.WinLevel(kMostSecondsPerLevel);
            // Read before the result is tested, so the battles of a lost level count too.
            report["battles"] = bot.Battles();
            if (!hasWon) {
                // This error also makes the run fail, through the count compared at the end.
                Log::Error("The bot is stuck in level {}, section {}, at rank {}, with {} enemies left",
                           survey.LevelIndex(), game.Progress().currentSectionIndex, survey.Rank(),
                           survey.Enemies().size());
                if (bot.onMoment) bot.onMoment("stuck");
                break;
            }
            report["levels_won"] = won;
            report["game_seconds"].Items().emplace_back(std::round(Time::Now() - start));
        }
        game.Quit();
        return Log::ErrorCount() == errorsBefore;
    }

    static int LevelCount() { return static_cast<int>(LoadConfig<CD_LevelConfigData>()->levels.size()); }

    /// The first few of each sight in each level.
    void Shoot(GameSession& game, std::string_view moment) {
        constexpr int kMostOfAKind = 3;
        const std::string name = fmt::format("level{}-{}", Survey(game).LevelIndex(), moment);
        // Counting goes on past the limit, so just the first three are saved, numbered 1 to 3.
        if (const int number = ++_shotCounts[name]; number <= kMostOfAKind)
            game.SaveScreenshot(std::filesystem::path(_shotsFolder) / fmt::format("{}-{}.png", name, number));
    }

    int _levels = -1;
    bool _refusesRewards = false;
    bool _isVerbose = false;
    std::string _shotsFolder;
    BotHabits _habits;
    std::map<std::string, int> _shotCounts;
};

}  // namespace

std::shared_ptr<Verb> MakeCampaignVerb() { return std::make_shared<CampaignVerb>(); }

}  // namespace fb
