// A won level's counts reach the achievements and the season-pass quests by the level's kind: keys
// go to the endless or the ordinary key achievement, the won-level quest counts ordinary levels only,
// and the no-patient-lost pair counts only a clean level.
#include <gtest/gtest.h>

#include "game/daily/DataAchievement.h"
#include "game/daily/DataSSPTask.h"
#include "game/daily/LevelWinTasks.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

class LevelWinTasksTest : public dailytest::DailyWorld {};

TEST_F(LevelWinTasksTest, CountsGoWhereTheLevelsKindSends) {
    struct Case {
        const char* name;
        bool normal, endless, lostNoPatient;
        int keyAchievement, endlessKeyAchievement, cleanAchievement, wonQuest, cleanQuest;
    };
    const Case cases[] = {
        {"ordinary, clean", true, false, true, 3, 0, 1, 1, 1},
        {"endless, a patient lost", false, true, false, 0, 3, 0, 0, 0},
        {"neither kind (a rush), clean", false, false, true, 0, 0, 1, 0, 1},
    };
    DataAchievement& achievement = model().achievement;
    auto score = [&](int id) { return achievement.GetAchievementData(id).Score; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningSeason();
        DataSSPTask& quests = model().sspTask;
        quests.AddListQuest(1, 9);   // a level won
        quests.AddListQuest(2, 12);  // a level won without losing a patient
        quests.AddListQuest(3, 7);   // keys collected
        const int before[] = {score(2), score(26), score(16), score(19), score(6)};
        LevelWinTasks::Book(model(), {.normal = c.normal,
                                      .endless = c.endless,
                                      .lostNoPatient = c.lostNoPatient,
                                      .coins = 40,
                                      .keys = 3});
        EXPECT_EQ(score(2) - before[0], c.keyAchievement);
        EXPECT_EQ(score(26) - before[1], c.endlessKeyAchievement);
        EXPECT_EQ(score(16) - before[2], c.cleanAchievement);
        EXPECT_EQ(score(19) - before[3], 1) << "every win is a completed level";
        EXPECT_EQ(score(6) - before[4], 40);
        EXPECT_EQ(quests.GetSSPTaskData(1)->Score, c.wonQuest);
        EXPECT_EQ(quests.GetSSPTaskData(2)->Score, c.cleanQuest);
        EXPECT_EQ(quests.GetSSPTaskData(3)->Score, 3);
    }
}

}  // namespace
}  // namespace game
