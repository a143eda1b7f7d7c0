/*
 * Keeps a date and time as one count of milliseconds since the first day of year 1, and converts
 * it to and from text. Both parsers check the text against a pattern first, so the fixed offsets
 * they then read hold digits, and both build the result through `DateTime::Of`, which refuses
 * dates that do not exist.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace fb {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr int64_t kMillisecondsPerDay = chrono::milliseconds(chrono::days(1)).count();
constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The division drops the time of day: 90,000,000 ms is 25 hours, so it gives day 1 after the
// first, 2 January.
chrono::sys_days DayOf(DateTime time) { return kFirstDay + chrono::days(time.milliseconds / kMillisecondsPerDay); }

/// In a pattern '0' stands for a digit and '?' for anything.
bool Matches(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern, [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : wanted == '?' || given == wanted;
    });
}

/// 0 beyond the end of the text.
int NumberAt(std::string_view text, size_t start, size_t digits) {
    // The zero lets a shortened text leave out its later parts. `std::stoi` throws on text without
    // digits, so call this only after `Matches`.
    return start < text.size() ? std::stoi(std::string(text.substr(start, digits))) : 0;
}

}  // namespace

std::optional<DateTime> DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // `ok` refuses 30 February and month 13. Second 60 is refused too, so a leap second cannot be
    // read.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const chrono::milliseconds sinceFirstDay =
        chrono::sys_days(date) - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return DateTime{sinceFirstDay.count()};
}

DateTime DateTime::LocalNow() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto universal = chrono::floor<chrono::milliseconds>(now) - kFirstDay;
    // `tm_gmtoff` is the local offset east of UTC in seconds, daylight saving included; 3600 moves
    // the reading one hour ahead.
    return DateTime{universal.count()}.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

// Rounds to the nearest millisecond: 0.25 adds 250, 0.0004 adds nothing.
DateTime DateTime::AddSeconds(double seconds) const { return {milliseconds + std::llround(seconds * 1000)}; }

DateTime DateTime::Date() const { return {milliseconds - milliseconds % kMillisecondsPerDay}; }

std::optional<DateTime> StrToDateTime(std::string_view text) {
    constexpr std::string_view kFullPattern = "0000-00-00 00:00:00.000";
    // The lengths end after the day, the minute, the second and the fraction; a text cut anywhere
    // else is refused.
    constexpr std::array<size_t, 4> kLengths{10, 16, 19, 23};
    if (std::ranges::count(kLengths, text.size()) == 0 || !Matches(text, kFullPattern.substr(0, text.size())))
        return std::nullopt;
    auto time = DateTime::Of(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2), NumberAt(text, 11, 2),
                             NumberAt(text, 14, 2), NumberAt(text, 17, 2));
    // `Of` takes whole seconds, so the fraction is added afterwards: ".250" adds 250, and a text
    // without one adds 0.
    if (time) time->milliseconds += NumberAt(text, 20, 3);
    return time;
}

std::string DateTimeToStr(DateTime time) {
    const chrono::year_month_day date(DayOf(time));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string DateTimeDetailToStr(DateTime time) {
    const chrono::hh_mm_ss clock{chrono::milliseconds(time.milliseconds % kMillisecondsPerDay)};
    return fmt::format("{} {:02}:{:02}:{:02}.{:03}", DateTimeToStr(time), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::optional<DateTime> GMTStrParse(std::string_view text) {
    if (!Matches(text, "???, 00 ??? 0000 00:00:00 GMT")) return std::nullopt;
    // An unknown month name finds the end, index 12, and becomes month 13, which `Of` refuses.
    const int month = static_cast<int>(std::ranges::find(kMonths, text.substr(8, 3)) - kMonths.begin()) + 1;
    const auto time = DateTime::Of(NumberAt(text, 12, 4), month, NumberAt(text, 5, 2), NumberAt(text, 17, 2),
                                   NumberAt(text, 20, 2), NumberAt(text, 23, 2));
    // The weekday must fit the date: 15 Nov 1994 was a Tuesday, so "Mon" is refused. `c_encoding`
    // counts from Sunday as 0, as `kWeekdays` does.
    if (!time || kWeekdays[chrono::weekday(DayOf(*time)).c_encoding()] != text.substr(0, 3)) return std::nullopt;
    return time;
}

}  // namespace fb
