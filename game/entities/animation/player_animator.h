#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"

/// The names that the code uses of the animator "Player".
namespace fb::player_animator {

inline constexpr AnimatorId kIsAiming{"IsAiming"};
inline constexpr AnimatorId kVelocityX{"VelocityX"};
inline constexpr AnimatorId kVelocityY{"VelocityY"};

// Triggers.
inline constexpr AnimatorId kHorseMount{"HorseMount"};
inline constexpr AnimatorId kIdle{"Idle"};
inline constexpr AnimatorId kDie{"Die"};
inline constexpr AnimatorId kShoot{"Shoot"};

// The layer that says what his arms are doing, and its states.
inline constexpr int kArmsLayer = 1;
inline constexpr std::string_view kFiring = "Firing Rifle";
inline constexpr std::string_view kSitting = "Male Sitting Pose";
inline constexpr std::string_view kFallen = "Falling Back Death";

}  // namespace fb::player_animator
