#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

/// A reading of a calendar and a wall clock, in no particular time zone. It starts as midnight of 1 January of year 1.
struct DateTime {
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    /// Nothing when there is no such day or time.
    static std::optional<DateTime> Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// What the device's clock shows.
    static DateTime LocalNow();

    DateTime AddSeconds(double seconds) const;
    /// The midnight at which this day began.
    DateTime Date() const;

    auto operator<=>(const DateTime&) const = default;

    int64_t milliseconds = 0;
};

/// Reads what the two functions below write, also without the fraction or the seconds.
std::optional<DateTime> StrToDateTime(std::string_view text);
/// "2024-03-09"
std::string DateTimeToStr(DateTime time);
/// "2024-03-09 17:05:00.250"
std::string DateTimeDetailToStr(DateTime time);
/// Reads exactly the form "Tue, 15 Nov 1994 08:12:31 GMT".
std::optional<DateTime> GMTStrParse(std::string_view text);

}  // namespace fb
