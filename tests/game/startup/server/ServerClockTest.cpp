// The stored time texts and the stable game clock.
#include <gtest/gtest.h>

#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

using servertest::At;

// Checks the strict text form in which times are stored and the game clock that runs on from a
// server sync. The StoredTime cases need no fixture: they send texts through the parsers and
// compare the result. The StableClock cases mostly hand SyncServerTime a known moment, step frames
// and read the clock back, relying on the fixture to call ResetSync around each test so that no
// sync carries over.
TEST(StoredTime, RoundTripsBothFormatsExactly) {
    for (const char* text : {"2024/03/05 07:08:09", "0999/12/31 23:59:59", "2024/02/29 00:00:00"}) {
        DateTime t;
        ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(text, t)) << text;
        EXPECT_EQ(DateTimeUtils::ToStringFormatExact(t), text);
    }
    DateTime t;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormatMM("03/05/2024 07:08:09", t));
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(t), "2024/03/05 07:08:09");
    EXPECT_EQ(DateTimeUtils::ToShortDateStringExact(t), "2024/03/05");
    // t still holds 07:08:09 from the parse above, so the midnight expected below shows that a
    // date-only text sets the time of day too.
    ASSERT_TRUE(DateTimeUtils::TryParseExactShortDateFormat("2024/03/05", t));
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(t), "2024/03/05 00:00:00");
}

TEST(StoredTime, RefusesEveryTextThatIsNotExact) {
    for (const char* text :
         {"2024/3/05 07:08:09", "2024/03/5 07:08:09", "2024/03/05 7:08:09", "2024/03/05 07:08:09 ",
          " 2024/03/05 07:08:09", "2024-03-05 07:08:09", "2024/03/05T07:08:09", "2024/02/30 00:00:00",
          "2024/03/05 24:00:00", "2024/13/01 00:00:00", "", "0"}) {
        // Starts from a real date because a refused text must overwrite it with MinValue;
        // TryParseExact below does the opposite and leaves its target as it was.
        DateTime t = At("2020/01/01 00:00:00");
        EXPECT_FALSE(DateTimeUtils::TryParseExactFormat(text, t)) << text;
        EXPECT_EQ(t, DateTimeUtils::MinValue()) << text;
        DateTime kept = At("2020/01/01 00:00:00");
        DateTimeUtils::TryParseExact(text, kept);
        EXPECT_EQ(kept, At("2020/01/01 00:00:00")) << text;
    }
    DateTime t;
    DateTimeUtils::TryParseExact("2021/06/07 08:09:10", t);
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(t), "2021/06/07 08:09:10");
}

TEST(StoredTime, SameDaysComparesCalendarDays) {
    const DateTime t = At("2024/03/05 07:08:09");
    EXPECT_TRUE(DateTimeUtils::IsSameDays(t, t));
    EXPECT_TRUE(DateTimeUtils::IsSameDays(At("2024/03/05 00:00:00"), At("2024/03/05 23:59:59")));
    EXPECT_FALSE(DateTimeUtils::IsSameDays(At("2024/03/05 23:59:59"), At("2024/03/06 00:00:00")));
}

class StableClock : public servertest::ServerWorld {};

TEST_F(StableClock, BeforeAnySyncItIsTheDeviceClock) {
    EXPECT_FALSE(TimeUtils::useServerTime());
    const auto now = std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(TimeUtils::GetStableServerTime() - now), std::chrono::seconds(2));
    EXPECT_LT(std::chrono::abs(TimeUtils::GetStableLocalTime() -
                               TimeUtils::ToLocal(TimeUtils::GetStableServerTime())),
              std::chrono::seconds(2));
}

TEST_F(StableClock, AdvancesWithRealTimeOnlySinceTheSync) {
    TimeUtils::SyncServerTime(At("2024/03/10 12:00:00"));
    // Two seconds of real time, stepped on the test clock; the device clock barely moves meanwhile.
    for (int i = 0; i < 120; ++i) engine::World::Step(1.f / 60);
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()), "2024/03/10 12:00:02");
    // Local time may differ from server time only by the machine's zone offset, so the expected
    // gap is computed with ToLocal and not written as a number.
    EXPECT_EQ(TimeUtils::GetStableLocalTime() - TimeUtils::GetStableServerTime(),
              TimeUtils::ToLocal(At("2024/03/10 12:00:00")) - At("2024/03/10 12:00:00"));
    engine::Time::SetTimeScale(0);  // a paused game does not stop the clock
    // 60 frames of 1/60 s add one second, from 12:00:02 to 12:00:03, though the scale is zero.
    for (int i = 0; i < 60; ++i) engine::World::Step(1.f / 60);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()), "2024/03/10 12:00:03");
}

TEST_F(StableClock, TheEndOfTheDayIsNeverAlreadyPast) {
    // At 23:59:59.5 an end of day at exactly 23:59:59.0 would already lie behind, so the result
    // has to fall within the last half second while still printing as 23:59:59.
    TimeUtils::SyncServerTime(At("2024/03/10 23:59:59") + std::chrono::milliseconds(500));
    const DateTime end = TimeUtils::GetTomorrowTimeStamp();
    EXPECT_GT(end, TimeUtils::GetStableServerTime());
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(end), "2024/03/10 23:59:59");
    TimeUtils::SyncServerTime(At("2024/03/10 00:00:00"));
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp()),
              "2024/03/10 23:59:59");
}

}  // namespace
}  // namespace game
