#pragma once

#include <string>

#include <fmt/core.h>

namespace fb {

/// Minutes and seconds, such as "02:05", cut towards zero.
inline std::string CountdownText(float seconds) {
    constexpr int kSecondsPerMinute = 60;
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

}  // namespace fb
