/*
 * Checks what the game reports to analytics, and how it handles store ratings, rewarded ads and
 * milestones. Commands and signals go in, and the tests compare the log lines or the signals that
 * come out. Analytics lines are condensed by a helper that empties the log as it reads, so a test
 * calls it once beforehand when it wants only the events of its own commands.
 */
#include "engine/audio/audio_system.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/signals/ad_signals.h"
#include "game/core/signals/analytics_signals.h"
#include "game/core/signals/ui_signals.h"
#include "services/analytics/progress_logs.h"
#include "services/sdk/local_page.h"
#include "services/sdk/studio_sdk.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

class Studio : public GameTest {
protected:
    /// The events since the last call, each as "name level_id game_id".
    std::string TakeEvents() {
        constexpr std::string_view kPrefix = "Studio analytics: ";
        std::string events;
        // Takes the whole log and leaves it empty, lines without the prefix included. The line
        // "Studio analytics: level_started {"level_id":1001}" becomes "level_started 1001;".
        for (const std::string& line : std::exchange(log.infos, {})) {
            if (!line.starts_with(kPrefix)) continue;
            const size_t brace = line.find('{');
            Data parameters = Data::Parse(line.substr(brace), "log");
            events += line.substr(kPrefix.size(), brace - kPrefix.size()) + parameters["level_id"].ToJson();
            if (const Data* name = parameters.Find("game_id")) events += " " + name->AsText();
            events += parameters["replay"] == Data(true) ? " again;" : ";";
        }
        return events;
    }
};

TEST_F(Studio, ALevelStartsOnceAndSucceedsUnderItsOwnId) {
    EXPECT_EQ(TakeEvents(), "level_started 1001;");
    QuitAndBoot();
    EXPECT_EQ(TakeEvents(), "");
    SwitchToLevel(2);
    // The id is a thousand per level plus one: index 0 gives 1001, index 2 gives 3001.
    EXPECT_EQ(TakeEvents(), "level_succeeded 1001;level_started 3001;");
}

TEST_F(Studio, CombatsAndSectionsCountOnFromTheBuildings) {
    const size_t buildings = game->Get<IRuntimeHqModel>().AllHqBuildings().size();
    TakeEvents();
    RunCommand<CombatStartedLog>();
    RunCommand<CombatStartedLog>();
    // With 10 buildings the combat is 1013 and the section below 1014. A repeated combat is
    // reported as a replay, while a repeated section start, or a completion before any start, is
    // left out.
    EXPECT_EQ(TakeEvents(), fmt::format("level_started {0} combat;level_started {0} combat again;", 1003 + buildings));

    RunCommand<SectionCompleteLog>();
    RunCommand<SectionStartLog>();
    RunCommand<SectionStartLog>();
    RunCommand<SectionCompleteLog>();
    EXPECT_EQ(TakeEvents(),
              fmt::format("level_started {0} section_A;level_succeeded {0} section_A;", 1004 + buildings));
}

TEST_F(Studio, ABuildingStartsWithItsFirstUseUnlessItWasPaidInto) {
    const auto airport = game->Building(BuildingType::AIRPORT_BUILDING);
    const auto silo = game->Building(BuildingType::NUKE_BUILDING);
    TakeEvents();
    RunCommand<PlaneEnterLog>();
    RunCommand<PlaneEnterLog>();
    EXPECT_EQ(TakeEvents(),
              fmt::format("level_started {0} {1};level_succeeded {0} {1};", 1000 + airport->orderInHq, airport->name));

    const std::string siloId = std::to_string(1000 + silo->orderInHq);
    // The payment adds no event here but counts as the start, so firing reports just the success.
    game->Get<AnalyticsSignals>().OnUpgradeInteract.Dispatch({siloId, silo->name});
    RunCommand<NukeFireLog>();
    EXPECT_EQ(TakeEvents(), fmt::format("level_succeeded {} {};", siloId, silo->name));
}

TEST_F(Studio, OnlyThreeStarsOrMoreLeadToTheStore) {
    game->Get<UISignals>().RateUs.Dispatch(2);
    EXPECT_FALSE(LocalPage::current);
    game->Get<UISignals>().RateUs.Dispatch(3);
    EXPECT_TRUE(LocalPage::current);
    EXPECT_EQ(log.Count("rate_amount"), 2);
}

TEST_F(Studio, ARewardedAdAnswersFalseWithoutAServiceAndPausesWithOne) {
    struct ReadyService : Norvik::IMediation {
        bool IsRewardedReady() const override { return true; }
        void ShowRewarded() override {}
        void LoadRewarded() override {}
    };
    auto& signals = game->Get<AdSignals>();
    std::string heard;
    signals.OnRewardedResult.AddListener(&owner, [&](const std::string&, bool ok) { heard += ok ? "yes " : "no "; });
    signals.OnRewardedShown.AddListener(&owner, [&] { heard += "shown "; });
    signals.ShowRewarded.Dispatch("crate");
    EXPECT_EQ(std::exchange(heard, ""), "no shown ");

    auto& ads = Norvik::AdManager::Instance();
    ads.mediation = std::make_unique<ReadyService>();
    // A scale other than 1 shows that the earlier value comes back after the ad, not the default.
    Time::SetScale(0.5f);
    signals.ShowRewarded.Dispatch("crate");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioSystem::MasterVolume(), 0);
    // The stub shows nothing, so the test plays the service's callbacks itself: first the reward,
    // then the close.
    ads.OnRewardEarned();
    ads.OnAdClosed();
    EXPECT_EQ(heard, "yes shown no ");
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(AudioSystem::MasterVolume(), 1);
}

TEST_F(Studio, AMilestoneIsReportedOnlyWhenItsLevelIsFirstReached) {
    BootWithSettings(R"({"levelMilestones": [{"count": 2, "attributionToken": "second"}]})");
    // Level index 1 is reached twice, but the milestone with count 2 is logged for the first time
    // only.
    for (int level : {1, 0, 1}) SwitchToLevel(level);
    EXPECT_EQ(log.Count("Studio attribution: second"), 1);
}

}  // namespace
}  // namespace fb
