#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace fb {

class KYPushItem;
class OriginAdsRect;

/// The edition's ads manager. Every ad and every report to the porting SDK goes through it. One lives for the whole
/// run.
class ZERodUvuvero : public Component {
public:
    using InterstitialClosed = std::function<void(bool isSuccess)>;
    using RewardedClosed = std::function<void(bool isRewarded, bool playAgain)>;

    // Interstitial places.
    static constexpr std::string_view exit_game = "exit_game";
    static constexpr std::string_view game_win = "game_win";
    static constexpr std::string_view pause = "pause";
    static constexpr std::string_view game_out = "game_out";
    static constexpr std::string_view activity_fail = "activity_fail";
    static constexpr std::string_view activity_win = "activity_win";
    static constexpr std::string_view extra_win = "extra_win";
    static constexpr std::string_view extra_fail = "extra_fail";

    // Rewarded places.
    static constexpr std::string_view bullet = "dj_mfzs";
    static constexpr std::string_view box = "box_mfzs";
    static constexpr std::string_view plane = "buff_mfzs";
    static constexpr std::string_view plane_rearm_repair = "gift_mfzs";
    static constexpr std::string_view drop_pod = "skin_mfzs";
    static constexpr std::string_view coin_reward = "upgrade_dj_mfzs";
    static constexpr std::string_view power = "level_up_mfzs";
    static constexpr std::string_view pod = "skin_mfzs";
    static constexpr std::string_view revive = "level_fail_mfzs";
    static constexpr std::string_view magnet = "fast_mfzs";
    static constexpr std::string_view shield = "add_energy_mfzs";
    static constexpr std::string_view horse = "mission_mfzs";

    // Native places: of the coin offer, and of every other panel.
    static constexpr std::string_view kCoinPanelPlace = "tx_msg";
    static constexpr std::string_view kPanelPlace = "load_msg";

    static constexpr int kDefaultChainThreshold = 3;
    /// How often the icon switch is asked for again.
    static constexpr int RequestTimes = 3;

    static inline Handle<ZERodUvuvero> instance;
    static inline DateTime TimeEnterGameToday;
    static inline bool IsFirstTimeEnterGameToday = false;
    /// When false, the power and drop-pod buttons remove themselves.
    static inline bool OpenAds = true;
    /// The number of watched interstitials that starts a chain of four more.
    static inline int AD_LT = kDefaultChainThreshold;
    static inline int cur_AD_count = 0;
    /// A chain is running.
    static inline bool isLT = false;
    static inline bool DQ = true;
    /// Whether rewarded offers show their small ad badge.
    static inline bool showADIcon = true;
    /// Raised once, when `showADIcon` is settled.
    static inline Event<> OnGetADIconSwitch;
    static inline bool isInternetReady = false;
    static inline bool isDoubleReward = false;
    /// The player's deaths since the last completed level.
    static inline int DieTime = 0;
    static inline int CurRequsetTimes = 0;

    /// The index of the level being played, kept in the preferences, or `fallback` where they hold none.
    static int LevelIndex(int fallback = 1);
    static void SetLevelIndex(int index);

    /// True when an ad was opened. Time stands still while it is, and runs at scale 1 afterwards. `onClose` is never
    /// called when the place has no ad ready, and is dropped with its owner.
    static bool showInterstitial(std::string_view place, Owner* owner = nullptr, InterstitialClosed onClose = nullptr);
    static void showInterstitial_mult();
    /// `onClose` is never called when the place has no ad ready, and is dropped with its owner. Where there are no ads
    /// it grants the reward inside this call.
    static void showRewarded(std::string_view place, Owner* owner, RewardedClosed onClose);
    static bool isRewardedAvailable(std::string_view place);
    /// The same, and reports each ad that it finds ready.
    static bool isRewardedAvailableImmediately_event(std::string_view place);

    static void showBanner();
    static void hideBanner();
    void showOriginAds(std::string_view place);
    static void hideOriginAds(std::string_view place);
    void showKyPushItem();
    void hideKyPushItem();

    // Reports. Levels count from 1.
    static void OnLoading();
    static void OnHome();
    static void OnShowRewardedVideoBtn(std::string_view tag);
    static void OnLevelStart(int level);
    static void OnLevelWin(int level);
    static void OnLevelFail(int level);
    static void OnSelf_inGame(int level, int death);

    // The store that this copy of the game came from.
    static bool IsSucaiChannel();
    static bool IsCommonChannel();
    static bool IsOppoChannel();
    static bool IsOpposdChannel();
    static bool IsVivoChannel();
    static bool Is4399Channel();
    static bool IsHuaweiChannel();
    static bool IsMeizuChannel();
    static bool IsXiaoMiChannel();
    static bool IsZTGChannel();
    static bool IsTest();

    /// Lets the red envelope decide whether it is on offer, on its channel.
    static void CheckHongbao(bool isGot);
    /// Finds out whether this is the day's first start. It shares its preference with `GameTimeController`.
    static void InitData();
    static void ResetStatics();

    /// Asks for the remote configuration.
    void GetGameParamInfo();
    /// Settles `showADIcon`.
    Routine GetADIcon();

    void ListFields(Fields& fields) override;

    Handle<KYPushItem> kYPushItem;
    Handle<OriginAdsRect> originAds;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace fb
