/*
 * Pins down the texts that GameUtils makes from times: token formats, the map countdown, the short
 * countdown and ages such as "yesterday". Each test runs through rows of input and expected text,
 * and a failing row prints its input. The countdowns depend on the number of seconds alone, while
 * ages also need the game clock, which the fixture holds at a fixed time.
 */
#include <chrono>
#include <string>

#include "game/core/GameUtils.h"
#include "tests/game/core/rules/RulesWorld.h"

namespace game {
namespace {

using rulestest::At;
using rulestest::RulesWorld;

struct TimeCase {
    const char* format;
    int seconds;
    const char* text;
};

// 3725 s is 1 h 2 min 5 s. With hours in the format the minutes read 02; without them the hour
// stays in the minutes, 60 + 2 = 62, and %ss alone shows all 3725.
TEST(TimeTextTest, TokenTextsReduceAUnitOnlyWhenTheLargerUnitIsShown) {
    const TimeCase cases[] = {
        {"%hh:%mm:%ss", 3725, "01:02:05"},
        {"%mm:%ss", 3725, "62:05"},
        {"%dd:%hh", 25 * 3600, "01:01"},
        {"%d:%h", 25 * 3600, "1:1"},
        {"%ss", 3725, "3725"},
        {"%h:%m:%s", 3725, "1:2:5"},
        {"%dd", 864000, "10"},  // ten days: no leading zero
        {"%dd", 863999, "09"},
        {"%hh:%mm", 36000, "10:00"},
        {"%mm:%ss.%ms", 65, "01:05.0"},
        {"%ss", 0, "00"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(GameUtils::GetTimeString(c.format, c.seconds), c.text) << c.format << " " << c.seconds;
}

// The switch comes at 101 full hours: 363600 / 3600 = 101, which is 4 days of 24 h and 5 h over.
// One second less still reads 100:59:59.
TEST(TimeTextTest, MapCountdownSwitchesToDaysPastOneHundredHours) {
    const std::pair<int, const char*> cases[] = {
        {3725, "01:02:05"},
        {25 * 3600, "25:00:00"},
        {363599, "100:59:59"},
        {363600, "4d 5h"},
        {400000, "4d 15h"},
        {1, "00:00:01"},
        {0, ""},
        {-20, ""},
        {9 * 3600 + 9 * 60 + 9, "09:09:09"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameUtils::GetTimeStringUIMap(seconds), text) << seconds;
    // The map style pads hours only below a day and never pads days.
    EXPECT_EQ(GameUtils::GetTimeStringUIMap("%dd-%hh", 90000), "1-1");
    EXPECT_EQ(GameUtils::GetTimeStringUIMap("%hh", 5 * 3600), "05");
}

// Past a day, the second unit is hours if there are any and minutes otherwise: 86400 + 3600 gives
// 1d 1h, but 86400 + 120 gives 1d 2m.
TEST(TimeTextTest, ShortCountdownShowsTheTwoLargestUnits) {
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {45, "45s"},
        {60, "1m"},
        {61, "1m"},
        {3599, "59m"},
        {3600, "1h 0m"},  // whole hours show their hours, not an empty text
        {7200, "2h 0m"},
        {7205, "2h 0m"},
        {7260, "2h 1m"},
        {86399, "23h 59m"},
        {86400, "1d 0m"},
        {86400 + 3600, "1d 1h"},
        {86400 + 120, "1d 2m"},
        {3 * 86400 + 5 * 3600 + 600, "3d 5h"},
        {-5, "-5s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameUtils::GetShortTimeString(seconds), text) << seconds;
}

class TimeAgoTest : public RulesWorld {};

TEST_F(TimeAgoTest, AgesCountBackFromTheGameClock) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const DateTime now = At(rulestest::kNow);
    // The singular wording covers only the start of a unit: 30 days and 5 h is "a month ago",
    // while 45 days is already "1 months ago", as 45 / 30 rounds down to 1.
    const std::pair<DateTime, const char*> cases[] = {
        {now - seconds(30), "30 seconds ago"},
        {now + seconds(30), "1 seconds ago"},  // a clock slightly ahead reads as just now
        {now - seconds(90), "a minute ago"},
        {now - minutes(5), "5 minutes ago"},
        {now - minutes(61), "an hour ago"},
        {now - hours(5), "5 hours ago"},
        {now - hours(36), "yesterday"},
        {now - hours(24 * 4), "4 days ago"},
        {now - hours(24 * 30 + 5), "a month ago"},
        {now - hours(24 * 45), "1 months ago"},
        {now - hours(24 * 100), "3 months ago"},
        {now - hours(24 * 365 + 5), "a year ago"},
        {now - hours(24 * 400), "1 years ago"},
        {now - hours(24 * 800), "2 years ago"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(GameUtils::TimeAgo2(time), text) << DateTimeUtils::ToStringFormatExact(time);
}

}  // namespace
}  // namespace game
