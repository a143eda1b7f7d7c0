/*
 * Logs level analytics, and runs rewarded ads and the banner for the studio's SDK. The last level
 * started, the highest level reached and the count of rewarded ads are kept in the preferences,
 * while the start time of a level is only in memory. `ShowRewardedAd` stores the callbacks, stops
 * time and sound and hands over to the mediation; the `On...` methods then answer the callbacks,
 * restore time and sound and load the next ad. A callback is taken out of its field before it is
 * called, so it runs at most once.
 */
#include "services/sdk/studio_sdk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "services/sdk/decimal.h"
#include "services/sdk/local_page.h"
#include "services/sdk/sdk_settings.h"

namespace fb::Norvik {
namespace {

constexpr std::string_view kLastPlayedKey = "zr_last_played";
constexpr std::string_view kLastLevelKey = "zr_last_level";
constexpr std::string_view kRewardedCountKey = "zr_watch_rewarded";
constexpr int kIdsPerLevel = 1000;

/// In real seconds.
float levelStartTime = 0;

// Throws for text that is not a whole number, so the overloads that take text fail before they log
// or store anything.
int ParseId(std::string_view text) {
    if (const std::optional<int> id = ParseDecimal(text)) return *id;
    throw std::invalid_argument(fmt::format("\"{}\" is no level id", text));
}

/// The caller's parameters without the keys that the SDK reserves, and with the id.
Data LevelParameters(int levelID, Data parameters) {
    // Null becomes an empty map, to which the id can be added. Erasing the reserved keys keeps a
    // caller from setting a replay flag or a duration of its own.
    if (parameters.IsNull()) parameters = Data::Map();
    for (const char* reserved : {"level_id", "replay", "level_duration"}) parameters.Erase(reserved);
    parameters["level_id"] = levelID;
    return parameters;
}

void LogMilestone(const std::vector<SdkSettings::Milestone>& milestones, int count) {
    for (const SdkSettings::Milestone& milestone : milestones) {
        // The count must match exactly. Going from level 2 straight to 5 passes over a milestone
        // at 3, while several milestones with the same count are all logged.
        if (milestone.count != count) continue;
        if (!milestone.attributionToken.empty()) Log::Info("Studio attribution: {}", milestone.attributionToken);
        if (!milestone.analyticsToken.empty()) Analytics::LogEvent(milestone.analyticsToken);
    }
}

}  // namespace

void Analytics::LogLevelStarted(int levelID, Data parameters) {
    // This has to be read before the next line overwrites it. Only the level started just before
    // counts: 3, 4, 3 is no replay, but 3, 3 is.
    const bool isReplay = Preferences::GetInt(kLastPlayedKey) == levelID;
    Preferences::SetInt(kLastPlayedKey, levelID);
    levelStartTime = Time::RealNow();

    // Ids from 1000 up carry the level in their thousands: 3002 is level 3, while 12 is level 12.
    const int levelNumber = levelID >= kIdsPerLevel ? levelID / kIdsPerLevel : levelID;
    // Only a new highest level gets here, so going back to an earlier one does not log its
    // milestone again.
    if (levelNumber > Preferences::GetInt(kLastLevelKey)) {
        Preferences::SetInt(kLastLevelKey, levelNumber);
        LogMilestone(SdkSettings::Current().levelMilestones, levelNumber);
    }

    parameters = LevelParameters(levelID, std::move(parameters));
    parameters["replay"] = isReplay;
    LogEvent("level_started", std::move(parameters));
}

void Analytics::LogLevelSucceeded(int levelID, int seconds, Data parameters) {
    parameters = LevelParameters(levelID, std::move(parameters));
    // Zero stands for an unknown duration. The real time since the last start is used then, pauses
    // included, rounded to whole seconds: 12.6 becomes 13.
    parameters["level_duration"] = seconds != 0 ? seconds : std::lrint(Time::RealNow() - levelStartTime);
    LogEvent("level_succeeded", std::move(parameters));
}

void Analytics::LogLevelStarted(std::string_view levelID, Data parameters) {
    LogLevelStarted(ParseId(levelID), std::move(parameters));
}

void Analytics::LogLevelSucceeded(std::string_view levelID, int seconds, Data parameters) {
    LogLevelSucceeded(ParseId(levelID), seconds, std::move(parameters));
}

void Analytics::LogEvent(std::string_view eventName, Data parameters) {
    Log::Info("Studio analytics: {} {}", eventName, (parameters.IsNull() ? Data::Map() : parameters).ToJson());
}

void Analytics::ShowABTestPanel() { Templates::Load("Edition/Pages/ABTestCanvas")->Instantiate()->KeepAcrossScenes(); }

AdManager& AdManager::Instance() {
    static AdManager instance;
    return instance;
}

void AdManager::ShowRewardedAd(std::string_view source, std::function<void(bool)> onRewarded,
                               std::function<void()> onClosed) {
    // When no ad is available neither callback is called, and time and sound go on.
    if (!IsRewardedAdAvailable()) return;
    _onRewarded = std::move(onRewarded);
    _onClosed = std::move(onClosed);
    // Both values must be saved before they are set to 0, as `Resume` brings them back.
    _timeScale = Time::Scale();
    _volume = AudioSystem::MasterVolume();
    Time::SetScale(0);
    AudioSystem::SetMasterVolume(0);
    Log::Info("Studio ads: a rewarded ad will display for {}", source);
    // The call comes last, so that everything is in place if the mediation answers at once.
    mediation->ShowRewarded();
}

// A negative stored count is treated as 0, so this ad becomes the first. Time and sound stay
// stopped here and return in `OnAdClosed`.
void AdManager::OnRewardEarned() {
    // A count edited by hand to the largest number stays there.
    const int watched = std::clamp(Preferences::GetInt(kRewardedCountKey), 0, std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(kRewardedCountKey, watched);
    LogMilestone(SdkSettings::Current().rewardedMilestones, watched);
    Log::Info("Studio ads: a rewarded ad was displayed");
    AnswerRewarded(true);
}

void AdManager::OnDisplayFailed() {
    // The answer is given while time is still stopped. A time scale or volume that the callback
    // sets is overwritten by `Resume`.
    AnswerRewarded(false);
    Resume();
    mediation->LoadRewarded();
}

void AdManager::OnAdClosed() {
    // Here time and sound return before the callback, so what it sets for them stays.
    Resume();
    if (const auto onClosed = std::exchange(_onClosed, nullptr)) onClosed();
    mediation->LoadRewarded();
}

// Emptying the field first means a later report for the same ad finds nothing to call, and lets
// the callback ask for another ad.
void AdManager::AnswerRewarded(bool isRewarded) {
    if (const auto onRewarded = std::exchange(_onRewarded, nullptr)) onRewarded(isRewarded);
}

void AdManager::Resume() const {
    Time::SetScale(_timeScale);
    AudioSystem::SetMasterVolume(_volume);
}

// Until this is called, `ShowBanner` and `HideBanner` do nothing.
void AdManager::InitializeBanner(Color background, BannerPosition position) { _banner = Banner{background, position}; }

void AdManager::ShowBanner(std::string_view levelId) {
    // `exchange` returns the former state, so a line is logged only when the banner changes from
    // hidden to shown.
    if (_banner && !std::exchange(_banner->isShown, true)) Log::Info("Studio ads: banner shown in level {}", levelId);
}

void AdManager::HideBanner() {
    if (_banner && std::exchange(_banner->isShown, false)) Log::Info("Studio ads: banner hidden");
}

void AdManager::ShowMediationDebugger() const {
    LocalPage::Open("Mediation")
        ->AddText(fmt::format("mediation service: {}\nrewarded ad ready: {}", mediation ? "present" : "none",
                              IsRewardedAdAvailable()));
}

// Drops the start time, the waiting callbacks and the banner. The counts in the preferences stay.
void Reset() {
    levelStartTime = 0;
    AdManager::Instance() = {};
}

}  // namespace fb::Norvik
