#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fb {
class RectTransform;
}

/// The porting publisher's SDK, as far as the game uses it. Here it is answered locally, by `SdkSettings`, and nothing
/// leaves the machine.
namespace fb::Ky {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
std::string_view NameOf(ADResult result);

/// The details of an ad that has closed.
struct ADParam {
    bool GetIsPlayAgain() const { return isPlayAgain; }

    bool isPlayAgain = false;
};

/// Full-screen ads, the banner and native ads, each known by the name of its place.
struct ADManager {
    /// The details are null for `NotReady`.
    using ResultAction = std::function<void(ADResult result, const ADParam* details)>;

    static constexpr std::string_view kBanner = "banner";

    /// `onResult` is called exactly once: after the ad has closed, or at once when there is none.
    static void OpenAd(std::string_view place, ResultAction onResult = nullptr);
    static bool IsAdReady(std::string_view place);
    /// Also cancels a pending `OpenYsAdWhenReady`.
    static void CloseAd(std::string_view place);
    /// Shows a native ad over `area`, if one is ready.
    static void OpenYsAd(RectTransform* area, std::string_view place);
    static void OpenYsAdWhenReady(RectTransform* area, std::string_view place);
};

/// The remote configuration, the ids and the SDK's pages. An empty value is unset.
struct CoreManager {
    static inline std::function<void(bool isFetched)> getGameConfigCallFun;

    /// Answers once, on a later frame, through what `getGameConfigCallFun` is then.
    static void InitGameConfig(int version);
    static std::string GetConfigValue(std::string_view key);
    static std::string GetCustomSwitch(std::string_view key);
    static std::string getConfigTesselValue(std::string_view key);

    static std::string GetChannel();
    static std::string GetPrjid();
    static std::string GetAppid();
    static std::string GetLsn();
    static std::string GetBuyUserId();

    static void OpenActivityWeb(std::string_view url, std::string_view title);
    static void OpenFeedback();
    static void OpenPrivacyPolicy();
    static void OpenUserAgreementByWeb();
};

/// The store's own dialogs.
struct PayManager {
    static bool IsSupportExit();
    static void OpenExitGame();
    static void OpenMoreGame();
};

/// The ways to pay. The game sells nothing.
enum class PayTypeDef { None = 0, Store = 1, Carrier = 2 };

/// The device.
struct ToolManager {
    static void ShockPhone();
    static void ApplicationExit();
};

/// Calls into the program that hosts the game.
struct AndroidBridge {
    /// The SDK's pages and full-screen ads have this sorting order or more. The game's canvases stay below it.
    static constexpr int kOverlaySortingOrder = 9000;

    /// True when one of them is open, and so gets the back key in the game's place. A page closes; an ad stays.
    static bool TakeBackKey();
    static void CallActivityFun(std::string_view name);
};

/// Analytics, which go to the log. Nothing is sent when the SDK comes without them.
struct TjManager {
    using Attributes = std::vector<std::pair<std::string_view, std::string>>;

    static void TJCustomEvent(std::string_view name, const Attributes& attributes = {});
    static void StartLevel(std::string_view level);
    static void FinishLevel(std::string_view level, std::string_view score);
    static void FailLevel(std::string_view level, std::string_view score);
};

}  // namespace fb::Ky
