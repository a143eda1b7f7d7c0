#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace fb {

/// The edition's ads manager. Every ad and every report to the porting SDK goes through it. One lives for the whole
/// run.
class ZERodUvuvero : public Component {
public:
    using InterstitialClosed = std::function<void(bool isSuccess)>;
    using RewardedClosed = std::function<void(bool isRewarded, bool playAgain)>;

    static constexpr std::string_view game_win = "game_win";
    static constexpr std::string_view bullet = "dj_mfzs";
    static constexpr std::string_view box = "box_mfzs";
    static constexpr std::string_view plane = "buff_mfzs";
    static constexpr std::string_view plane_rearm_repair = "gift_mfzs";
    static constexpr std::string_view revive = "level_fail_mfzs";

    static inline Handle<ZERodUvuvero> instance;
    /// The player's deaths since the last completed level.
    static inline int DieTime = 0;
    /// Whether rewarded offers show their small ad badge.
    static inline bool showADIcon = true;

    /// The index of the level being played, kept in the preferences.
    static int LevelIndex();
    static void SetLevelIndex(int index);

    /// True when an ad was opened. Time stands still while it is. `onClose` is dropped with its owner.
    static bool showInterstitial(std::string_view place, Owner* owner = nullptr, InterstitialClosed onClose = nullptr);
    /// `onClose` is never called when the place has no ad ready, and is dropped with its owner.
    static void showRewarded(std::string_view place, Owner* owner, RewardedClosed onClose);
    static bool isRewardedAvailableImmediately_event(std::string_view place);

    void showOriginAds(std::string_view place);
    static void hideOriginAds(std::string_view place);

    // Reports. Levels count from 1.
    static void OnLoading();
    static void OnLevelWin(int level);
    static void OnLevelFail(int level);
    static void OnSelf_inGame(int level, int death);
};

}  // namespace fb
