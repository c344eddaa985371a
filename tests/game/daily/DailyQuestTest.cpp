// The season pass's daily-quest slots: fresh slots, starting a quest, and progress reported by quest
// id only while the pass and its quests are open.
#include <gtest/gtest.h>

#include "game/daily/DataSSPTask.h"
#include "game/data/DataCurrency.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

// Checks quest slots through DataSSPTask, whose records live as JSON under the ssp_task preference
// and are logged per slot for syncing. A slot is addressed by its id, but progress arrives by
// quest id and lands on the slot running that quest. The tests compare whole records, so a field
// changed by accident shows up too.
class DailyQuests : public dailytest::DailyWorld {
protected:
    DataSSPTask& tasks() { return model().sspTask; }
};

TEST_F(DailyQuests, ASlotNeverWrittenIsFreshAndSaved) {
    EXPECT_EQ(*tasks().GetSSPTaskData(2), (ModelSSPTaskData{2, -1, 0, {}, 0, 0}));
    EXPECT_EQ(engine::Prefs::GetString("ssp_task"), R"({"2":{"id":2,"cq":-1,"sc":0,"lq":[],"rc":0,"cs":0}})");
    EXPECT_EQ(LoggedChange("ssp_task", "2")->dump(), R"({"id":2,"cq":-1,"sc":0,"lq":[],"rc":0,"cs":0})");
    // Writing a score to a slot never read before skips the fresh record's quest of -1 and leaves
    // quest 0.
    tasks().SetScore(3, 4);
    EXPECT_EQ(*tasks().GetSSPTaskData(3), (ModelSSPTaskData{3, 0, 4, {}, 0, 0}))
        << "a partial slot has quest 0";
}

TEST_F(DailyQuests, StartingAQuestClearsTheSlotAndExtendsItsHistory) {
    tasks().SaveSSPState(std::make_shared<ModelSSPTaskData>(ModelSSPTaskData{2, 3, 5, {3}, 1, 1}));
    // The new quest replaces 3, is appended to the list and puts the score and claim state back to
    // 0, while the refresh count of 1 is kept.
    tasks().AddListQuest(2, 7);
    EXPECT_EQ(*tasks().GetSSPTaskData(2), (ModelSSPTaskData{2, 7, 0, {3, 7}, 1, 0}));
    tasks().GetSSPTaskData(2)->_RefreshCount(2);
    // Reloading drops what is only in memory, so the 2 survives only if the setter stored it.
    tasks().LoadAllDatas();
    EXPECT_EQ(tasks().GetSSPTaskData(2)->RefreshCount, 2) << "the setter saved it";
}

TEST_F(DailyQuests, ProgressCountsOnlyWhileThePassAndItsQuestsAreOpen) {
    tasks().AddQuestScore(6, 120);
    EXPECT_FALSE(engine::Prefs::HasKey("ssp_task")) << "no season: no slot is even made";
    RunningSeason(7, "2027/12/01 00:00:00");
    tasks().AddQuestScore(6, 120);
    EXPECT_FALSE(engine::Prefs::HasKey("ssp_task")) << "the quests open in the season's last stretch";
    RunningSeason(7);
    tasks().AddListQuest(1, 6);
    // Slot 3 runs quest 2 on purpose: the later report for quest 2 must reach slot 3 and leave
    // slot 2 at 0.
    tasks().AddListQuest(3, 2);
    tasks().SetClaimState(1, 1);
    model().currency.CurrentGem(500);
    // No direct report here: spending gems itself feeds quest 6 with the amount spent.
    model().currency.MinusGem(120, "Test", "Test", false);
    tasks().AddQuestScore(2, 4);
    EXPECT_EQ(tasks().GetSSPTaskData(1)->Score, 120) << "gems spent, counted after the claim too";
    EXPECT_EQ(tasks().GetSSPTaskData(2)->Score, 0);
    EXPECT_EQ(tasks().GetSSPTaskData(3)->Score, 4);
}

}  // namespace
}  // namespace game
