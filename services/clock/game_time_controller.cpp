/*
 * Keeps a Beijing clock and works out whether a new day has begun since the stored entry. The
 * instance that registers first starts a routine that tries for the web's time, runs InitData
 * whatever the result, and then retries until an answer comes. Until then, or with the local-time
 * option on, Now reads the device's clock.
 */
#include "services/clock/game_time_controller.h"

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "services/hooks/debug_options.h"
#include "services/sdk/sdk_settings.h"

namespace fb {
namespace {

constexpr double kBeijingOffset = 8 * DateTime::kHour;
/// Stands for a game time of exactly 0, which would mean "not yet".
constexpr float kEarliestGameTime = 0.1f;

}  // namespace

DateTime GameTimeController::StoredLastEntry() {
    return StrToDateTime(Preferences::GetString(kLastEntryKey, "0001-01-01")).value_or(DateTime());
}

void GameTimeController::ResetStatics() {
    TimeEnterGameToday = TimeLastEnterGame = TimeNextResetGame = {};
    IsFirstTimeEnterGameToday = false;
}

void GameTimeController::ListFields(Fields& fields) { fields("updateTimeStep", updateTimeStep); }

void GameTimeController::OnCreate() {
    if (Instance) return Object()->Destroy();
    Instance = this;
    Object()->KeepAcrossScenes();
}

void GameTimeController::OnStart() {
    if (Instance == this) Init();
}

bool GameTimeController::IsGotInternetTime() const {
    return lastInternetTimeFromGameStart != 0 || DebugOptions::UseLocalTime();
}

DateTime GameTimeController::Now() const {
    if (lastInternetTimeFromGameStart == 0 || DebugOptions::UseLocalTime()) return DateTime::LocalNow();
    // The web's time plus the game time since it came: 08:00:00 received at game time 12 reads as
    // 08:01:00 at game time 72.
    return internetNow.AddSeconds(Time::Now() - lastInternetTimeFromGameStart);
}

void GameTimeController::Init() { StartRoutine(UpdateBeijingTime()); }

Routine GameTimeController::UpdateBeijingTime() {
    // InitData waits for this attempt, so that the entry it stores carries the web's time if one
    // came. A later success changes Now but does not run InitData again.
    if (lastInternetTimeFromGameStart == 0) co_await GetBeiJingTime_();
    InitData();
    while (lastInternetTimeFromGameStart == 0) {
        co_await Seconds{updateTimeStep};
        co_await GetBeiJingTime_();
    }
}

Routine GameTimeController::GetBeiJingTime_() {
    internetNow = DateTime::LocalNow();
    const std::string endpoint = SdkSettings::Current().addresses.time;
    if (endpoint.empty() || DebugOptions::UseLocalTime()) co_return;

    HttpRequest request(endpoint, {.method = HttpMethod::HEAD, .followRedirects = false});
    while (!request.IsDone()) co_await NextFrame{};

    const HttpResponse& response = request.Response();
    const std::optional<std::string> header = response.Header("date");
    const std::optional<DateTime> universal = GMTStrParse(header.value_or(""));
    if (!universal) {
        const std::string failure = response.status == 0 ? response.error : "no readable Date header";
        Log::Info("GetBeiJingTime_ error: {}", failure);
        co_return;
    }
    internetNow = universal->AddSeconds(kBeijingOffset);
    lastInternetTimeFromGameStart = Time::Now() == 0 ? kEarliestGameTime : Time::Now();
    OnGotInternetTime();
    Log::Info("GetBeiJingTime_ success");
}

void GameTimeController::InitData() {
    TimeEnterGameToday = Now();
    // Read before the entry is overwritten below.
    TimeLastEnterGame = StoredLastEntry();
    // An entry on the 2nd at 21:15 gives the 3rd at 00:00, so a start on the 2nd at 23:00 is not
    // the first of its day, while one on the 3rd at 07:00 is.
    TimeNextResetGame = TimeLastEnterGame.Date().AddSeconds(DateTime::kDay);
    IsFirstTimeEnterGameToday = TimeEnterGameToday > TimeNextResetGame;
    Preferences::SetString(kLastEntryKey, DateTimeDetailToStr(TimeEnterGameToday));
    Preferences::Save();
    OnFinishedInit(IsFirstTimeEnterGameToday);
}

bool GameTimeController::IsTimeToResetGame() {
    if (!RefreshTimeNextResetGame()) return false;
    Preferences::SetString(kLastEntryKey, DateTimeDetailToStr(Now()));
    // Reads back the entry just stored, which moves TimeNextResetGame to the coming midnight, so
    // later checks are false until then. OnFinishedInit runs again, with false.
    InitData();
    OnChangeToNextDay();
    return true;
}

Routine GameTimeController::RefreshTime() {
    while (true) {
        co_await Seconds{updateTimeStep};
        IsTimeToResetGame();
    }
}

}  // namespace fb
