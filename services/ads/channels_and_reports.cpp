/*
 * Answers which store channel the game runs on and sends screen, ad and level events to the SDK's
 * statistics. The channel tests compare the SDK's current channel name with fixed lists, and the
 * level reports turn their numbers into strings.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "services/hooks/ads_manager.h"
#include "services/sdk/porting_sdk.h"

// What the ads manager asks the porting SDK about the store, and what it reports to it.

namespace fb {
namespace {

using Ky::TjManager;

constexpr std::string_view kTestProject = "test";
constexpr std::string_view kNoScore = "0";

// Names must match in full, so "opposd" is not taken for "oppo". The channel is asked for on each
// call, not cached.
bool ChannelIsOneOf(std::initializer_list<std::string_view> channels) {
    return std::ranges::count(channels, Ky::CoreManager::GetChannel()) > 0;
}

}  // namespace

bool ZERodUvuvero::IsSucaiChannel() { return ChannelIsOneOf({"sucai"}); }
bool ZERodUvuvero::IsCommonChannel() { return ChannelIsOneOf({"common"}); }
bool ZERodUvuvero::IsOppoChannel() { return ChannelIsOneOf({"oppo", "oppo2", "oppoml", "oppomj"}); }
bool ZERodUvuvero::IsOpposdChannel() { return ChannelIsOneOf({"opposd"}); }
bool ZERodUvuvero::IsVivoChannel() { return ChannelIsOneOf({"vivo", "vivosd"}); }
bool ZERodUvuvero::Is4399Channel() { return ChannelIsOneOf({"ad4399"}); }
bool ZERodUvuvero::IsHuaweiChannel() { return ChannelIsOneOf({"huawei"}); }
bool ZERodUvuvero::IsMeizuChannel() { return ChannelIsOneOf({"meizu"}); }
bool ZERodUvuvero::IsXiaoMiChannel() { return ChannelIsOneOf({"xiaomily", "xiaomi"}); }

// Defined by exclusion, so an unknown channel counts as ZTG. The tests can overlap: "oppo2" is
// absent from this list, so it passes both this test and IsOppoChannel.
bool ZERodUvuvero::IsZTGChannel() {
    return !ChannelIsOneOf({"xiaomily", "xiaomi", "meizu", "oppo", "vivo", "common", "sucai", "huawei", "ad4399"});
}

// The "sucai" channel counts as a test whatever the project id is.
bool ZERodUvuvero::IsTest() { return Ky::CoreManager::GetPrjid() == kTestProject || IsSucaiChannel(); }

void ZERodUvuvero::OnHome() {
    Log::Info("--OnHome ");
    TjManager::TJCustomEvent("app_home_show");
}

void ZERodUvuvero::OnLoading() {
    Log::Info("--OnLoading ");
    TjManager::TJCustomEvent("app_loading_show");
}

void ZERodUvuvero::OnShowRewardedVideoBtn(std::string_view tag) {
    TjManager::TJCustomEvent("ad_video_ready", {{"ad_pos", std::string(tag)}});
}

void ZERodUvuvero::OnSelf_inGame(int level, int death) {
    Log::Info("--OnSelf_inGame level:{},death {}", level, death);
    // The SDK gets text values: level 3 with 2 deaths is sent as "3" and "2".
    TjManager::TJCustomEvent("self_ingame", {{"death", std::to_string(death)}, {"level", std::to_string(level)}});
}

void ZERodUvuvero::OnLevelStart(int level) {
    Log::Info("--OnLevelStart level:{}", level);
    TjManager::StartLevel(std::to_string(level));
}

void ZERodUvuvero::OnLevelWin(int level) {
    Log::Info("--OnLevelWin level:{}", level);
    // Wins and failures both report the fixed score "0", since the callers pass only a level.
    TjManager::FinishLevel(std::to_string(level), kNoScore);
}

void ZERodUvuvero::OnLevelFail(int level) {
    Log::Info("--OnLevelFail level:{}", level);
    TjManager::FailLevel(std::to_string(level), kNoScore);
}

}  // namespace fb
