/*
 * Gives callers fixed names for clips, which `AudioMrg` turns into file paths when it loads them:
 * "click_btn" becomes "Sounds/click_btn.wav". A name and its file must therefore change together.
 */
#pragma once

#include <string_view>

namespace fb {

/// The names of the edition's clips. A clip is the file "Sounds/<name>.wav"; only those that are played have one.
struct AudioClipPath {
    // `AudioMrg` plays this one in a loop as soon as it starts.
    static constexpr std::string_view bgm = "bgm";
    // Serves button clicks, and also `OnPlayMoneyFX`, which plays the same sound.
    static constexpr std::string_view click_btn = "click_btn";
    static constexpr std::string_view upgrade_btn = "upgrade_btn";
    static constexpr std::string_view select_skin = "select_skin";
    static constexpr std::string_view game_attack = "game_attack";
    static constexpr std::string_view game_combine = "game_combine";
    static constexpr std::string_view game_gain = "game_gain";
    static constexpr std::string_view game_lose = "game_lose";
    static constexpr std::string_view game_evolve = "game_evolve";
    static constexpr std::string_view game_boost = "game_boost";
    static constexpr std::string_view game_freeze = "game_freeze";
    static constexpr std::string_view game_poison = "game_poison";
    static constexpr std::string_view level_win = "level_win";
    static constexpr std::string_view level_lose = "level_lose";
    static constexpr std::string_view get_coin = "get_coin";
    static constexpr std::string_view pop_show = "pop_show";
};

}  // namespace fb
