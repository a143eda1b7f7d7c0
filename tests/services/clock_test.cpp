/*
 * Checks the clock that takes Beijing time from the Date header of a web server and then counts on
 * with game time. A loopback server plays the time service, and the clock's log lines tell when an
 * attempt has ended. Network answers arrive in real time while retries wait in game time, so the
 * tests advance the two separately.
 */
#include <chrono>
#include <thread>

#include "engine/storage/preferences.h"
#include "services/clock/game_time_controller.h"
#include "services/hooks/debug_options.h"
#include "services/sdk/sdk_settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace fb {
namespace {

// Beijing is eight hours ahead, so the clock must show 16:12:31 on the same day.
constexpr const char* kHeader = "Tue, 15 Nov 1994 08:12:31 GMT";

class BeijingClock : public EngineTest {
protected:
    BeijingClock() { SdkSettings::Current().addresses.time = server.Url("/time"); }
    // The settings are shared by the whole process, so they are reset before the server's address
    // goes stale.
    ~BeijingClock() override { SdkSettings::Current() = {}; }

    void Serve(std::string date) { server.Serve("/time", {200, {{"Date", std::move(date)}}, "", false}); }
    void StartClock() {
        // Values that a test has just stored must be saved before the restart to be found after
        // it.
        Preferences::Save();
        Restart();
        clock = SceneObject::Create("Clock")->Add<GameTimeController>();
        RunFrames();
    }
    /// Game time creeps, so that the network is not outrun.
    void AwaitLine(std::string_view text, int count = 1) {
        // At most 10000 rounds of a millisecond or more give the network some ten real seconds,
        // while game time moves by only 0.1.
        for (int i = 0; i < 10000 && log.Count(text) < count; ++i) {
            engine->RunFrame(1e-5f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(log.Count(text), count);
    }

    LoopbackServer server;
    Handle<GameTimeController> clock;
};

TEST(DateTimes, OnlyRealDatesInTheirExactFormsAreRead) {
    EXPECT_EQ(GMTStrParse(kHeader), DateTime::Of(1994, 11, 15, 8, 12, 31));
    // The day was a Tuesday, so a wrong weekday is refused, as are another zone, a 31 November and
    // an unknown month.
    for (const char* text : {"", "Wed, 15 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 08:12:31 CET",
                             "Thu, 31 Nov 1994 08:12:31 GMT", "Tue, 15 Xyz 1994 08:12:31 GMT"})
        EXPECT_FALSE(GMTStrParse(text)) << text;

    EXPECT_EQ(DateTimeDetailToStr(*StrToDateTime("2024-02-29 23:59:58.007")), "2024-02-29 23:59:58.007");
    EXPECT_EQ(StrToDateTime("0001-01-01"), DateTime());
    for (const char* text : {"yesterday", "2023-02-29", "2024-01-01 24:00", "2024-01-01 1"})
        EXPECT_FALSE(StrToDateTime(text)) << text;
}

TEST_F(BeijingClock, RetriesAfterABadHeaderAndThenRunsOnGameTime) {
    Serve("soon");
    StartClock();
    AwaitLine("GetBeiJingTime_ error");
    EXPECT_FALSE(clock->IsGotInternetTime());

    Serve(kHeader);
    // A little over five game seconds brings on the second attempt.
    RunSeconds(5.1f);
    AwaitLine("GetBeiJingTime_ success");
    RunSeconds(60);
    // 16:12:31 plus 60 seconds. The added half second keeps a small drift either way from changing
    // the second that is compared.
    EXPECT_EQ(DateTimeDetailToStr(clock->Now().AddSeconds(0.5)).substr(0, 19), "1994-11-15 16:13:31");
    EXPECT_EQ(server.Requests(), (std::vector<std::string>(2, "HEAD /time")));
}

TEST_F(BeijingClock, FramesGoOnWhileTheServerIsSilent) {
    // The last field makes the server hold back its answer.
    server.Serve("/time", {200, {}, "", true});
    StartClock();
    RunSeconds(10);
    EXPECT_EQ(log.Count("GetBeiJingTime_"), 0) << "the attempt is still under way";
}

TEST_F(BeijingClock, KnowsTheFirstStartOfADay) {
    Serve(kHeader);
    // Days change at midnight in Beijing, and an unreadable entry counts as a first start.
    const std::pair<const char*, bool> cases[] = {
        {"1994-11-15 00:00:01.000", false}, {"1994-11-14 23:59:59.000", true}, {"not a date", true}};
    int starts = 0;
    for (const auto& [stored, isFirst] : cases) {
        Preferences::SetString(GameTimeController::kLastEntryKey, stored);
        StartClock();
        // The log is kept across restarts, so the expected count grows with each case.
        AwaitLine("GetBeiJingTime_ success", ++starts);
        EXPECT_EQ(GameTimeController::IsFirstTimeEnterGameToday, isFirst) << stored;
        EXPECT_TRUE(Preferences::GetString(GameTimeController::kLastEntryKey).starts_with("1994-11-15 16:12:31"));
    }
}

TEST_F(BeijingClock, AsksNobodyForLocalTime) {
    DebugOptions::SetUseLocalTime(true);
    StartClock();
    EXPECT_TRUE(clock->IsGotInternetTime());
    EXPECT_TRUE(Preferences::HasKey(GameTimeController::kLastEntryKey));
    RunSeconds(11);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace fb
