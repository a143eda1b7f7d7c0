/*
 * Decides whether the red envelope is on, opens its windows and keeps its balance. A check fetches
 * the remote configuration, the answer comes back through onGameParamFectched, and the stored
 * callback then sets isEnable and shows the window or runs the caller's callback directly. The
 * balance is loaded on first use and stays in memory; changes reach the preferences through Save.
 */
#include "services/envelope/hongbao_ctrl.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "services/envelope/hongbao_windows.h"
#include "services/sdk/porting_sdk.h"

namespace fb::HongbaoStarter {

namespace {

// Empty means not loaded yet, which a balance of 0 could not express.
std::optional<HongbaoData> loadedData;

HongbaoData LoadData() {
    const std::string text = Preferences::GetString(HongbaoData::SAVE_KEY);
    if (text.empty()) return {};
    try {
        return FromData<HongbaoData>(Data::Parse(text, HongbaoData::SAVE_KEY));
    } catch (const DataError& error) {
        Log::Warning("The red envelope starts anew: {}", error.what());
        // The player then counts as new again, with a balance of 0 and the first envelope not yet
        // received.
        return {};
    }
}

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    // A value of "  1" followed by a line break becomes "1". Blanks alone give an empty text, for
    // which GetGameParamValue uses the fallback.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void DecideWhetherEnabled(bool isFetched) {
    if (isFetched) {
        // The answer must have been recorded by onGameParamFectched before this, or the lookup
        // returns "0" and the envelope stays off.
        HongbaoCtrl::isEnable = PlatformUtil::GetGameParamValue("hbsh", "0") == "1";
    } else {
        const std::string buyUser = Ky::CoreManager::GetBuyUserId();
        Log::Info("Red envelope: no configuration, the buy-user id is {}", buyUser);
        HongbaoCtrl::isEnable = buyUser == "default";
    }
    Log::Info("Red envelope: enabled is {}", HongbaoCtrl::isEnable);
}

}  // namespace

HongbaoData& HongbaoData::inst() {
    if (!loadedData) loadedData = LoadData();
    return *loadedData;
}

void HongbaoData::Save() const {
    Preferences::SetString(SAVE_KEY, ToData(*this).ToJson());
    Preferences::Save();
}

void HongbaoData::ListFields(Fields& fields) {
    fields("hongbaoAmount", hongbaoAmount)("gotNewUserHongbao", gotNewUserHongbao);
}

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
    // The callback and the flag are set before InitGameConfig, so that an answer arriving during
    // that call is handled properly.
    _cbGetGameParams = std::move(callback);
    IsGameParamsGot = false;
    Ky::CoreManager::getGameConfigCallFun = onGameParamFectched;
    Ky::CoreManager::InitGameConfig(version);
}

void PlatformUtil::onGameParamFectched(bool isFetched) {
    GameConfigs.clear();
    // Set after a failed fetch too: it means that an answer came, not that it was good.
    IsGameParamsGot = true;
    // A copy, because the callback may fetch again and so replace itself.
    if (const auto callback = _cbGetGameParams) callback(isFetched);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& fallback) {
    std::string value;
    if (IsGameParamsGot)
        value = GameConfigs.contains(key) ? GameConfigs[key] : Trimmed(Ky::CoreManager::GetConfigValue(key));
    const bool isDefault = value.empty();
    if (isDefault) value = fallback;
    // A fallback is cached as well: a blank key first asked for with "0" still gives "0" when
    // asked for later with "5", until the next answer clears the cache. Before an answer nothing
    // is cached, so early fallbacks do not stick.
    if (IsGameParamsGot) GameConfigs.emplace(key, value);
    Log::Info("Red envelope: {} is \"{}\"{}", key, value, isDefault ? " by default" : "");
    return value;
}

void HongbaoCtrl::CheckShowHongbao(bool isFetched) {
    PlatformUtil::onGameParamFectched(isFetched);
    DecideWhetherEnabled(isFetched);
    ShowHongbaoWin(nullptr);
}

void HongbaoCtrl::CheckShowHongbao(Callback callback) {
    constexpr int kConfigVersion = 2;
    const auto onAnswer = [callback = std::move(callback)](bool isFetched) {
        DecideWhetherEnabled(isFetched);
        ShowHongbaoWin(callback);
    };
    PlatformUtil::GetGameConfigs(onAnswer, kConfigVersion);
}

void HongbaoCtrl::ShowHongbaoWin(Callback callback) {
    // With the envelope off, the saved data is not even loaded. The callback may be empty, so it
    // is tested before the direct call.
    if (isEnable && !HongbaoData::inst().gotNewUserHongbao)
        HongbaoUIs::inst()->Show<HongbaoWin>(std::move(callback));
    else if (callback)
        callback();
}

void HongbaoCtrl::ShowTixianWin(Callback callback) {
    if (isEnable)
        HongbaoUIs::inst()->Show<TixianWin>(std::move(callback));
    else if (callback)
        callback();
}

void ResetStatics() {
    loadedData.reset();
    HongbaoCtrl::isEnable = false;
    PlatformUtil::IsGameParamsGot = false;
    PlatformUtil::GameConfigs.clear();
    // Forgets the waiting callback, so that a late answer does not call into the earlier run.
    PlatformUtil::_cbGetGameParams = nullptr;
}

}  // namespace fb::HongbaoStarter
