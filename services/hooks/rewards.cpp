/*
 * Returns the running flags and the two adjustable durations to their defaults; the power reward's
 * duration is a constant and needs no reset.
 */
#include "services/hooks/rewards.h"

namespace fb {

void ResetRewards() {
    PowerReward::isRewarding = false;
    ShieldReward::isRewarding = false;
    ShieldReward::rewardTime = ShieldReward::kDefaultRewardTime;
    MagnetReward::isRewarding = false;
    MagnetReward::rewardTime = MagnetReward::kDefaultRewardTime;
    HorseReward::isRewarding = false;
}

}  // namespace fb
