/*
 * Answers the SDK's static calls on this machine: ads go to `LocalAds`, pages to `LocalPage`, and
 * analytics to the log. The open ads and the open page are kept by those two classes, not here.
 * Settings are read afresh at each call, so a change to them counts from the next call on.
 */
#include "services/sdk/porting_sdk.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/time/tween.h"
#include "services/sdk/local_ads.h"
#include "services/sdk/local_page.h"
#include "services/sdk/sdk_settings.h"

namespace fb::Ky {
namespace {

const SdkSettings& Settings() { return SdkSettings::Current(); }

// Attributes follow as key=value pairs: finishing level 7 with score 300 logs "Porting analytics:
// finish level 7 score=300".
void Report(std::string_view what, std::string_view subject, const TjManager::Attributes& attributes = {}) {
    if (!Settings().hasAnalytics) return;
    std::string line = fmt::format("Porting analytics: {} {}", what, subject);
    for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
    Log::Info("{}", line);
}

}  // namespace

std::string_view NameOf(ADResult result) {
    if (result == ADResult::NotReady) return "NotReady";
    return result == ADResult::Success ? "Success" : "Failed";
}

// The banner skips the readiness test, because `OpenBanner` also accepts one that cannot be seen
// and answers when it is closed. For other places `NotReady` is reported before this call returns.
void ADManager::OpenAd(std::string_view place, ResultAction onResult) {
    if (place == kBanner)
        LocalAds::Instance().OpenBanner(std::move(onResult));
    else if (IsAdReady(place))
        LocalAds::Instance().OpenFullScreen(place, std::move(onResult));
    else if (onResult)
        onResult(ADResult::NotReady, nullptr);
}

bool ADManager::IsAdReady(std::string_view place) {
    // Refusing a second full-screen ad protects the single slot in `LocalAds`. The settings are
    // asked first, so a place that is not ready does not create the `LocalAds` object.
    return Settings().IsReady(place) && !LocalAds::Instance().IsFullScreenOpen();
}

void ADManager::CloseAd(std::string_view place) {
    // This goes through `current` and not `Instance`, since closing an ad should not create the
    // object.
    if (LocalAds::current) LocalAds::current->Close(place);
}

void ADManager::OpenYsAd(RectTransform* area, std::string_view place) {
    // When the place is not ready nothing changes, and a native ad already shown there stays.
    if (Settings().IsReady(place)) LocalAds::Instance().OpenNative(area, place);
}

void ADManager::OpenYsAdWhenReady(RectTransform* area, std::string_view place) {
    LocalAds::Instance().OpenNativeWhenReady(area, place);
}

void CoreManager::InitGameConfig(int /*version*/) {
    const auto answer = [] {
        // The callback is looked up when the answer is due, and may be unset by then. Calling a
        // copy lets it replace or clear `getGameConfigCallFun` while it runs.
        if (const auto callback = getGameConfigCallFun) callback(Settings().configFetched);
    };
    // Long enough never to fall in the frame of the request.
    constexpr float kFetchSeconds = 0.11f;
    // The delay is tied to the `LocalAds` object because that one outlives a change of scene. It
    // is unscaled, so stopped game time does not hold up the answer.
    tween::Delay(&LocalAds::Instance(), kFetchSeconds, answer).Unscaled();
}

// Of the three lookups only this one depends on `configFetched`. The other two give the configured
// or default value even when the fetch is set to fail.
std::string CoreManager::GetConfigValue(std::string_view key) {
    return Settings().configFetched ? Settings().Remote(key) : "";
}
std::string CoreManager::GetCustomSwitch(std::string_view key) { return Settings().Remote(key); }
std::string CoreManager::getConfigTesselValue(std::string_view key) { return Settings().Remote(key); }

std::string CoreManager::GetChannel() { return Settings().channel; }
std::string CoreManager::GetPrjid() { return Settings().ids.project; }
std::string CoreManager::GetAppid() { return Settings().ids.app; }
std::string CoreManager::GetLsn() { return Settings().ids.user; }
std::string CoreManager::GetBuyUserId() { return Settings().ids.buyUser; }

// The address is only logged. The page itself shows the title and the template's own text.
void CoreManager::OpenActivityWeb(std::string_view url, std::string_view title) {
    Log::Info("Showing local text in place of the page \"{}\"", url);
    LocalPage::Open("Activity")->SetTitle(title);
}
void CoreManager::OpenFeedback() { LocalPage::Open("Feedback"); }
void CoreManager::OpenPrivacyPolicy() { LocalPage::Open("PrivacyPolicy"); }
void CoreManager::OpenUserAgreementByWeb() { LocalPage::Open("UserAgreement"); }

bool PayManager::IsSupportExit() { return Settings().hasExitDialog; }
void PayManager::OpenMoreGame() { LocalPage::Open("MoreGames"); }

void PayManager::OpenExitGame() {
    LocalPage* dialog = LocalPage::Open("Exit");
    // Only the confirm button asks to quit; closing the dialog any other way leaves the game
    // running.
    dialog->onConfirmed.Add(dialog, &ToolManager::ApplicationExit);
}

void ToolManager::ShockPhone() { Haptics::Play(HapticImpact::SOFT); }
void ToolManager::ApplicationExit() { Application::RequestQuit(); }

// The ad is tested before the page: while one is open the key is used up, and a page that is also
// open stays.
bool AndroidBridge::TakeBackKey() {
    if (LocalAds::current && LocalAds::current->IsFullScreenOpen()) return true;
    if (!LocalPage::current) return false;
    LocalPage::current->Close();
    return true;
}

// A single name is known here. Any other is logged as a warning and opens nothing.
void AndroidBridge::CallActivityFun(std::string_view name) {
    if (name != "screenDebugDialog") return Log::Warning("The host has no method \"{}\"", name);
    const SdkSettings& settings = Settings();
    LocalPage::Open("Debug")->AddText(fmt::format("channel: {}\nproject: {}\napp: {}\nuser: {}", settings.channel,
                                                  settings.ids.project, settings.ids.app, settings.ids.user));
}

void TjManager::TJCustomEvent(std::string_view name, const Attributes& attributes) {
    Report("event", name, attributes);
}
void TjManager::StartLevel(std::string_view level) { Report("start level", level); }
void TjManager::FinishLevel(std::string_view level, std::string_view score) {
    Report("finish level", level, {{"score", std::string(score)}});
}
void TjManager::FailLevel(std::string_view level, std::string_view score) {
    Report("fail level", level, {{"score", std::string(score)}});
}

}  // namespace fb::Ky
