/*
 * Sets up the ads manager, which lives as a single instance across scenes. Creation asks for the
 * remote configuration, whose answer sets waiting times and thresholds and starts the main scene's
 * ad loop. The start opens the banner after a delay and polls for the ad icon switch, then tells
 * the listeners what was settled.
 */
#include "services/hooks/ads_manager.h"
#include "services/envelope/hongbao_ctrl.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "services/ads/delayed_calls.h"
#include "services/ads/main_scene_ad.h"
#include "services/ads/native_ads.h"
#include "services/clock/game_time_controller.h"
#include "services/hooks/rewards.h"
#include "services/sdk/decimal.h"
#include "services/sdk/porting_sdk.h"

namespace fb {
namespace {

using Ky::CoreManager;

constexpr std::string_view kLevelIndexKey = "ky_LevelIndex";
constexpr int kConfigVersion = 1;
constexpr float kBannerDelay = 2;
constexpr float kIconSwitchRetrySeconds = 3;

/// False, with `target` untouched, when the value is no whole number.
bool TakeRemoteValue(std::string_view key, int& target) {
    // The target changes only after a successful parse, so a missing or malformed value leaves the
    // default in force.
    const std::optional<int> value = ParseDecimal(CoreManager::GetConfigValue(key));
    if (value) target = *value;
    return value.has_value();
}

/// Stops at the first thing that is wrong.
void ApplyRemoteValues() {
    // The order matters. A bad waiting time keeps the ad loop from starting here, while a bad "lt"
    // comes after the start and only leaves AD_LT, "xts" and "hd" as they were.
    if (!TakeRemoteValue(ZERodUvuvero::IsOppoChannel() ? "op" : "jg", MainSceneAd::waitTime)) return;
    if (!MainSceneAd::instance) return;
    MainSceneAd::instance->ShowAD();
    if (!TakeRemoteValue("lt", ZERodUvuvero::AD_LT)) return;
    if (!TakeRemoteValue("xts", MagnetReward::rewardTime)) return;
    TakeRemoteValue("hd", ShieldReward::rewardTime);
}

void OnConfiguration(bool isFetched) {
    const auto value = &CoreManager::GetConfigValue;
    Log::Info("GetGameParamInfo,result: {},jg:{},op:{},lt:{},xts:{},hd:{}", isFetched, value("jg"), value("op"),
              value("lt"), value("xts"), value("hd"));
    if (isFetched) {
        MainSceneAd::canShowAd = true;
        ApplyRemoteValues();
    }
    // Called after a failed fetch too, with the flag telling the two cases apart.
    ZERodUvuvero::CheckHongbao(isFetched);
}

}  // namespace

void ZERodUvuvero::ListFields(Fields& fields) { fields("kYPushItem", kYPushItem)("originAds", originAds); }

void ZERodUvuvero::ResetStatics() {
    TimeEnterGameToday = {};
    IsFirstTimeEnterGameToday = false;
    OpenAds = true;
    AD_LT = kDefaultChainThreshold;
    cur_AD_count = 0;
    isLT = false;
    DQ = true;
    showADIcon = true;
    isInternetReady = false;
    isDoubleReward = false;
    DieTime = 0;
    CurRequsetTimes = 0;
}

void ZERodUvuvero::OnCreate() {
    // A second copy, as when a scene with the manager loads again, removes itself and leaves the
    // first in charge.
    if (instance) return Object()->Destroy();
    instance = this;
    Object()->KeepAcrossScenes();
    GetGameParamInfo();
}

void ZERodUvuvero::OnStart() {
    // Keeps a second copy from opening another banner and polling for the switch again.
    if (instance != this) return;
    DelayedCalls::InvokeAfter(this, kBannerDelay, &showBanner);
    OnHome();
    StartRoutine(GetADIcon());
}

void ZERodUvuvero::GetGameParamInfo() {
    // Set before the request, so the handler is in place however soon the answer comes.
    CoreManager::getGameConfigCallFun = &OnConfiguration;
    CoreManager::InitGameConfig(kConfigVersion);
}

Routine ZERodUvuvero::GetADIcon() {
    co_await NextFrame{};
    // The count starts at 0 and the bound is inclusive, so there is one try more than
    // RequestTimes: a limit of 3 would allow 4.
    while (CurRequsetTimes <= RequestTimes) {
        ++CurRequsetTimes;
        const std::string answer = CoreManager::GetCustomSwitch("vlogo");
        if (answer == "0" || answer == "1") {
            showADIcon = answer == "1";
            break;
        }
        Log::Error("视频图标 获取失败{}", CurRequsetTimes);
        co_await Seconds{kIconSwitchRetrySeconds};
    }
    Log::Info("视频图标开关:{}", showADIcon);
    // Raised even when the tries run out; `showADIcon` then keeps the value it had.
    OnGetADIconSwitch();
}

void ZERodUvuvero::CheckHongbao(bool isGot) {
    if (IsOpposdChannel()) HongbaoStarter::HongbaoCtrl::CheckShowHongbao(isGot);
}

int ZERodUvuvero::LevelIndex(int fallback) { return Preferences::GetInt(kLevelIndexKey, fallback); }
void ZERodUvuvero::SetLevelIndex(int index) { Preferences::SetInt(kLevelIndexKey, index); }

void ZERodUvuvero::InitData() {
    TimeEnterGameToday = DateTime::LocalNow();
    // Compares calendar days, not elapsed time: 23:50 followed by 00:10 counts as a new day, 08:00
    // followed by 20:00 does not. The stored entry has to be read before the next line overwrites
    // it.
    IsFirstTimeEnterGameToday = TimeEnterGameToday.Date() > GameTimeController::StoredLastEntry().Date();
    Preferences::SetString(GameTimeController::kLastEntryKey, DateTimeToStr(TimeEnterGameToday));
}

void ZERodUvuvero::showOriginAds(std::string_view place) { originAds->ShowAds(place); }
void ZERodUvuvero::hideOriginAds(std::string_view place) { OriginAdsRect::HideAds(place); }
void ZERodUvuvero::showKyPushItem() { kYPushItem->Show(); }
void ZERodUvuvero::hideKyPushItem() { kYPushItem->Close(); }

}  // namespace fb
