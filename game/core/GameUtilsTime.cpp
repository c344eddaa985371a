// GameUtils' countdown and age texts.
#include <chrono>
#include <string>
#include <string_view>

#include "game/core/GameUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

bool Has(const std::string& text, std::string_view token) { return text.find(token) != std::string::npos; }

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the token itself
    // cannot make the loop run forever.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// Puts a single zero in front when pad is set; the caller decides when, normally for values of 9
// or less.
std::string Padded(long long value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }

// The token replacement of both countdown styles; they differ only in their leading zeros (the map
// style never pads days and pads hours only below one day).
std::string ReplaceTokens(std::string text, int seconds, bool mapStyle) {
    // Each unit starts as the total of the whole time and is cut down only if the unit directly
    // above it appears in the format. With 90061 seconds, "%hh:%mm:%ss" gives 25:01:01, while "%dd
    // %hh:%mm:%ss" takes the day out of the hours.
    long long d = seconds / 86400, h = seconds / 3600, m = seconds / 60, s = seconds;
    // Widened before multiplying, as a large int number of seconds times 1000 would overflow an
    // int.
    long long ms = static_cast<long long>(seconds) * 1000;
    // The two-letter token is tested before the one-letter one, here and below, because "%d" is
    // also found inside "%dd" and would leave a stray letter behind.
    if (Has(text, "%dd")) {
        ReplaceAll(text, "%dd", Padded(d, !mapStyle && seconds <= 863999));
        h %= 24;
    } else if (Has(text, "%d")) {
        ReplaceAll(text, "%d", std::to_string(d));
        h %= 24;
    }
    if (Has(text, "%hh")) {
        ReplaceAll(text, "%hh", Padded(h, mapStyle ? h <= 9 && d == 0 : h <= 9));
        m %= 60;
    } else if (Has(text, "%h")) {
        ReplaceAll(text, "%h", std::to_string(h));
        m %= 60;
    }
    if (Has(text, "%mm")) {
        ReplaceAll(text, "%mm", Padded(m, m <= 9));
        s %= 60;
    } else if (Has(text, "%m")) {
        ReplaceAll(text, "%m", std::to_string(m));
        s %= 60;
    }
    if (Has(text, "%ss")) {
        ReplaceAll(text, "%ss", Padded(s, s <= 9));
        ms %= 1000;
    } else if (Has(text, "%s")) {
        ReplaceAll(text, "%s", std::to_string(s));
        ms %= 1000;
    }
    if (Has(text, "ms")) ReplaceAll(text, "%ms", std::to_string(ms));
    return text;
}

std::string Count(const char* pattern, long long n) {
    std::string text = pattern;
    ReplaceAll(text, "{0}", std::to_string(n));
    return text;
}

}  // namespace

std::string GameUtils::GetTimeString(const std::string& format, int seconds) {
    return ReplaceTokens(format, seconds, false);
}

// From 101 hours up (363600 seconds) the text changes to days and hours: 363600 gives "4d 5h".
// Below that the hours are not split into days, so 90000 gives "25:00:00" and 7384 gives
// "02:03:04". Zero or less gives an empty text.
std::string GameUtils::GetTimeStringUIMap(int seconds) {
    // In "%ddd %hhh" the first two letters after each percent sign form the token; the third is
    // the literal "d" or "h" shown behind the number.
    if (seconds > 363599) return GetTimeStringUIMap("%ddd %hhh", seconds);
    if (seconds < 1) return {};
    return GetTimeStringUIMap("%hh:%mm:%ss", seconds);
}

std::string GameUtils::GetTimeStringUIMap(const std::string& format, int seconds) {
    return ReplaceTokens(format, seconds, true);
}

// Shows at most two units. 93784 seconds give "1d 2h", and 86700 give "1d 5m" because minutes take
// the place of zero hours. Below an hour only one unit remains, so 150 gives "2m", and 0 gives an
// empty string.
std::string GameUtils::GetShortTimeString(int n) {
    const int d = n / 86400;
    const int hours = n / 3600 - 24 * d;
    const int r = n % 3600;
    const int minutes = r / 60;
    const int secs = r % 60;
    if (n >= 86400)
        return std::to_string(d) + "d " +
               (hours != 0 ? std::to_string(hours) + "h" : std::to_string(minutes) + "m");
    // Whole hours with under a minute left over show their hours too ("2h 0m"), not the seconds.
    if (n >= 3600) return std::to_string(n / 3600) + "h " + std::to_string(minutes) + "m";
    if (r >= 60) return std::to_string(minutes) + "m";
    return secs == 0 ? std::string() : std::to_string(secs) + "s";
}

// Measures from the server's time rather than the device clock, then picks the first limit the
// span fits under. 7300 seconds give "2 hours ago", 100 days give "3 months ago" (100 / 30) and
// 800 days give "2 years ago" (800 / 365).
std::string GameUtils::TimeAgo2(DateTime time) {
    const auto span = TimeUtils::GetStableServerTime() - time;
    const double totalSeconds = std::chrono::duration<double>(span).count();
    // The parts of the span, each truncated toward zero like its whole-unit total.
    const long long whole = static_cast<long long>(totalSeconds);
    const long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60,
                    seconds = whole % 60;
    // A time still ahead of the server's gives a negative span, which lands here and is shown as 1
    // second.
    if (totalSeconds <= 60) return Count("{0} seconds ago", totalSeconds < 0 ? 1 : seconds);
    if (totalSeconds <= 60 * 60) return minutes < 2 ? "a minute ago" : Count("{0} minutes ago", minutes);
    if (totalSeconds <= 24 * 3600) return hours < 2 ? "an hour ago" : Count("{0} hours ago", hours);
    if (totalSeconds <= 30 * 86400.0) return days < 2 ? "yesterday" : Count("{0} days ago", days);
    if (totalSeconds <= 365 * 86400.0) return days < 31 ? "a month ago" : Count("{0} months ago", days / 30);
    return days < 366 ? "a year ago" : Count("{0} years ago", days / 365);
}

}  // namespace game
