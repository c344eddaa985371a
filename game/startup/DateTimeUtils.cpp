/*
 * Converts times to fixed-width text and back, checking digits and separators one by one. The
 * parsing methods that return a bool each pass a layout to Parse, which reads the fields through
 * Digits and lets Build validate and assemble them. On failure they leave the earliest time in the
 * output, so callers must test the result or use TryParseExact, which keeps the old value.
 */
#include "game/startup/DateTimeUtils.h"

#include <charconv>
#include <cstdio>

#include "game/startup/TimeUtils.h"

namespace game {
namespace {

using namespace std::chrono;

bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// The calendar check refuses dates such as 2023/02/29. Only upper limits are tested for the time
// of day, since Digits accepts no sign and so yields no negatives.
bool Build(int y, int mo, int d, int h, int mi, int s, DateTime& out) {
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return false;
    out = DateTime(sys_days(ymd)) + hours(h) + minutes(mi) + seconds(s);
    return true;
}

// `layout` uses Y M D h m s for digits and any other character literally.
bool Parse(std::string_view text, std::string_view layout, DateTime& out) {
    out = DateTimeUtils::MinValue();
    // With equal lengths each layout position lies over the same text position. An unpadded
    // "2024/1/5" therefore fails, and so does trailing text.
    if (text.size() != layout.size()) return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    for (std::size_t i = 0; i < layout.size();) {
        char c = layout[i];
        // Takes a run of equal layout characters as one field: in "YYYY/MM/DD" the year is i = 0,
        // n = 4, the slash i = 4, n = 1, and the month i = 5, n = 2.
        std::size_t n = 1;
        while (i + n < layout.size() && layout[i + n] == c) ++n;
        int* target = c == 'Y'   ? &y
                      : c == 'M' ? &mo
                      : c == 'D' ? &d
                      : c == 'h' ? &h
                      : c == 'm' ? &mi
                      : c == 's' ? &s
                                 : nullptr;
        if (target) {
            if (!Digits(text, i, n, *target)) return false;
        } else if (text.substr(i, n) != layout.substr(i, n)) {
            return false;
        }
        i += n;
    }
    DateTime parsed;
    if (!Build(y, mo, d, h, mi, s, parsed)) return false;
    out = parsed;
    return true;
}

}  // namespace

DateTime DateTimeUtils::MinValue() { return DateTime(sys_days(year{1} / January / 1)); }

std::string DateTimeUtils::ToStringFormatExact(DateTime time) {
    // Rounds down even before 1970, so the time of day is never negative: one second before the
    // epoch prints as 1969/12/31 23:59:59. Milliseconds are not written, so a round trip loses
    // them.
    auto dayPoint = floor<days>(time);
    year_month_day ymd{dayPoint};
    hh_mm_ss<milliseconds> tod{time - dayPoint};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    return buf;
}

bool DateTimeUtils::TryParseExactFormat(std::string_view time, DateTime& returnValue) {
    return Parse(time, "YYYY/MM/DD hh:mm:ss", returnValue);
}

bool DateTimeUtils::TryParseExactFormatMM(std::string_view time, DateTime& returnValue) {
    return Parse(time, "MM/DD/YYYY hh:mm:ss", returnValue);
}

void DateTimeUtils::TryParseExact(std::string_view time, DateTime& value) {
    // Parsed into a local because a failed parse overwrites its output with the earliest time.
    DateTime parsed;
    if (TryParseExactFormat(time, parsed)) value = parsed;
}

std::string DateTimeUtils::ToShortDateStringExact(DateTime time) {
    return ToStringFormatExact(time).substr(0, 10);
}

bool DateTimeUtils::TryParseExactShortDateFormat(std::string_view time, DateTime& returnValue) {
    return Parse(time, "YYYY/MM/DD", returnValue);
}

DateTime DateTimeUtils::GetTomorrowTimeStamp() { return TimeUtils::GetTomorrowTimeStamp(); }

DateTime DateTimeUtils::FromBinary(std::int64_t value) {
    const std::int64_t ticks = value & 0x3FFFFFFFFFFFFFFFll;
    // 10,000 ticks of 100 ns make one millisecond, and any remainder is dropped. For example,
    // 864,000,000,000 ticks are 86,400,000 ms, one day, giving 0001/01/02.
    return MinValue() + milliseconds(ticks / 10000);
}

bool DateTimeUtils::IsSameDays(DateTime a, DateTime b) { return floor<days>(a) == floor<days>(b); }

}  // namespace game
