/*
 * Checks the time window of the win streak: how its end is stored and counted down, and when a
 * reset clears the streak. The clock is fixed at noon through the server time, so each end time
 * can be written out in full. A test moves time on by syncing again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

DateTime At(const char* text) {
    DateTime t;
    // EXPECT instead of ASSERT, because an ASSERT may only stand in a function that returns void.
    EXPECT_TRUE(DateTimeUtils::TryParseExactFormat(text, t)) << text;
    return t;
}

class WinStreakWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Prefs::UseMemory();
        TimeUtils::SyncServerTime(At("2024/03/10 12:00:00"));
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    void TearDown() override {
        TimeUtils::ResetSync();
        engine::World::Reset();
    }
    DataCurrency& currency() { return manager->m_DataCurrency(); }
    DataManager* manager = nullptr;
};

TEST_F(WinStreakWindowTest, WithoutAWindowTheResetOpensOneDayAndClearsTheStreak) {
    EXPECT_EQ(GameSetting::GetTimeCountDownWinStreak(), -1);
    // Values other than zero, so that the clearing below can be seen.
    currency().WinStreak(4);
    currency().Streakreward(15);
    currency().ClaimWinStreakLv3(1);
    currency().IsCheckClaimWinStreakReward(1);
    GameSetting::ResetDataWinStreak();
    EXPECT_EQ(GameSetting::timeinStreak(), "2024/03/11 12:00:00");
    // One day is 24 * 3600 = 86400 seconds.
    EXPECT_EQ(GameSetting::GetTimeCountDownWinStreak(), 86400);
    EXPECT_EQ(currency().WinStreak(), 0);
    EXPECT_EQ(currency().Streakreward(), 0);
    EXPECT_EQ(currency().ClaimWinStreakLv3(), 0);
    EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), 0);
}

TEST_F(WinStreakWindowTest, AnOpenWindowKeepsTheStreakUntilItRunsOut) {
    // A plain number means seconds from now: 100 seconds after 12:00:00 is 12:01:40.
    GameSetting::timeinStreak("100");
    currency().WinStreak(3);
    GameSetting::ResetDataWinStreak();
    EXPECT_EQ(currency().WinStreak(), 3);
    TimeUtils::SyncServerTime(At("2024/03/10 12:01:40"));  // exactly at the end
    EXPECT_EQ(GameSetting::GetTimeCountDownWinStreak(), 0);
    // Zero seconds left counts as run out, so the streak is cleared and the next day is counted
    // from 12:01:40.
    GameSetting::ResetDataWinStreak();
    EXPECT_EQ(currency().WinStreak(), 0);
    EXPECT_EQ(GameSetting::timeinStreak(), "2024/03/11 12:01:40");
}

TEST_F(WinStreakWindowTest, AWindowThatDoesNotParseCountsAsNone) {
    // Month first, while the stored format starts with the year. It is written straight to the
    // model, past the GameSetting setter.
    manager->Model().iap.SetString("timeinStreak", "03/11/2024 12:00:00");
    EXPECT_EQ(GameSetting::GetTimeCountDownWinStreak(), -1);
}

}  // namespace
}  // namespace game
