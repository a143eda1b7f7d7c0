#pragma once

#include "engine/core/event.h"

// What the game reads of the running rewards. The button of each reward derives from its state, and alone writes it.

namespace fb {

/// The state of `PowerBtn`. Its factors apply to the player's side only.
struct PowerReward {
    static constexpr float power = 1.5f;        ///< Times the damage.
    static constexpr float moveSpeed = 1.5f;    ///< Times the movement.
    static constexpr float attackSpeed = 0.8f;  ///< Times the fire delay.
    static constexpr int rewardTime = 90;

    static inline bool isRewarding = false;
};

/// The state of `ShieldBtn`: while it runs the player takes no damage.
struct ShieldReward {
    static constexpr int kDefaultRewardTime = 60;

    static inline bool isRewarding = false;
    static inline int rewardTime = kDefaultRewardTime;
};

/// The state of `MagnetBtn`, and the notices of the magnet pickup.
struct MagnetReward {
    static constexpr int power = 10;  ///< Times the size of pick-up colliders.
    static constexpr int kDefaultRewardTime = 120;

    static inline bool isRewarding = false;
    static inline int rewardTime = kDefaultRewardTime;

    static inline Event<> OnMagnetExecute;
    static inline Event<> OnMagnetStopExecute;
};

/// The state of `HorseBtn`: while it runs the player is given a horse when he leaves the base.
struct HorseReward {
    static inline bool isRewarding = false;
};

/// Puts all of the above back as at the start of the process.
void ResetRewards();

}  // namespace fb
