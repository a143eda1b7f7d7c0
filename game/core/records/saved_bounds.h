#pragma once

#include "engine/core/fields.h"

// The ranges in which the game keeps the numbers that it saves. A saved number outside its range has been damaged. None
// names a limit of the configuration: a save of another balance holds copies of that, which the restore brings within
// today's (game/core/models/saved_balance.h).

namespace fb {

/// No count of one level, of units, tags, battles or shots, comes near this, and sums and products of a few of them
/// stay far from overflowing.
inline constexpr int kLargestCount = 1'000'000;
/// Above the toughest unit's health at its top level.
inline constexpr int kMostHealth = 1'000'000;
/// The last level repeats, so its index only grows: at one level a minute, this lasts two years of play without a
/// pause, and analytics ids of a thousand a level still fit an int.
inline constexpr int kLastLevelIndex = 1'000'000;

/// The longest wait between two things that a building times, in seconds.
inline constexpr float kLongestWait = 1'000'000;

/// A rank, and so the player's unit level, before he has one.
inline constexpr int kNoRankYet = -1;

}  // namespace fb
