// Happiness tasks: which events count for a slot, the goal reached once, the chest track's day counter
// and the daily reset's two-day rule, and the map button's tests.
#include <gtest/gtest.h>

#include "game/daily/DataHappinessTask.h"
#include "game/daily/HappinessManager.h"
#include "game/daily/TableHappinessConfig.h"
#include "game/data/DataManagerEvent.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

using State = HappinessTaskState;

// These tests drive the happiness store and HappinessManager directly, without a popup. Slot
// writes a task slot, a call such as AddTaskScore, SaveData or ResetData acts on it, and the
// result is read back from the store, the saved preferences or the change log. The fixture also
// listens to the completion event and counts it in completed. The switch and the unlock level are
// static settings shared between tests, so a test that moves the unlock level puts it back.
class Happiness : public dailytest::DailyWorld {
protected:
    void SetUp() override {
        DailyWorld::SetUp();
        GameSetting::Open_Event_Happines = 1;
        DataManagerEvent::onHappinessTaskComplete.Subscribe(onComplete);
    }
    // The delegate is a member that captures this, while the event is static and outlives the
    // fixture. Without the unsubscribe a later completion would call into a destroyed object.
    void TearDown() override {
        DataManagerEvent::onHappinessTaskComplete.Unsubscribe(onComplete);
        DailyWorld::TearDown();
    }
    DataHappinessTask& store() { return model().happiness; }
    void Slot(int id, int task, int score, int goal, State state) {
        store().SaveHappinessState({id, task, score, goal, state});
    }

    int completed = 0;
    Delegate<> onComplete{[this] { ++completed; }};
};

TEST_F(Happiness, EventsCountOnlyForTheStartedTaskBelowItsGoal) {
    struct Case {
        const char* name;
        int openSwitch, unlockLevel;
        int task, score, goal;
        State state;
        int fedTask;
        int wantScore;
        State wantState;
        int wantEvents;
    };
    // Each row but the first and the sixth breaks one condition for counting. In "goal reached"
    // the score goes from 2 to 3 of 3, which moves the slot to Claim and raises the event once. In
    // "goal 0" a score of 0 would already equal the goal, so such a slot must be left alone rather
    // than completed.
    const std::vector<Case> cases = {
        {"counted", 1, 1, 9, 0, 3, State::Doing, 9, 1, State::Doing, 0},
        {"switched off", 0, 1, 9, 0, 3, State::Doing, 9, 0, State::Doing, 0},
        {"locked", 1, 20, 9, 0, 3, State::Doing, 9, 0, State::Doing, 0},
        {"not started", 1, 1, 9, 0, 3, State::DoIt, 9, 0, State::DoIt, 0},
        {"another task", 1, 1, 9, 0, 3, State::Doing, 4, 0, State::Doing, 0},
        {"goal reached", 1, 1, 9, 2, 3, State::Doing, 9, 3, State::Claim, 1},
        {"waiting for its claim", 1, 1, 9, 3, 3, State::Claim, 9, 3, State::Claim, 0},
        {"goal 0", 1, 1, 9, 0, 0, State::Doing, 9, 0, State::Doing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::Open_Event_Happines = c.openSwitch;
        GameSetting::LevelUnlock_Event_Happines = c.unlockLevel;
        // The counter and the slot are both rewritten per case, so no score or event carries over
        // from the row before.
        completed = 0;
        Slot(3, c.task, c.score, c.goal, c.state);
        store().AddTaskScore(3, c.fedTask, 1);
        store().AddTaskScore(3, c.fedTask, 0);  // a second feed never raises the event again
        const ModelHappinessTaskData slot = store().GetHappinessTaskData(3);
        EXPECT_EQ(slot.Score, c.wantScore);
        EXPECT_EQ(slot.State, c.wantState);
        EXPECT_EQ(completed, c.wantEvents);
    }
    // SetUp sets only the switch, so the static unlock level is put back here for the tests that
    // follow.
    GameSetting::LevelUnlock_Event_Happines = 1;
}

TEST_F(Happiness, SlotsAreSavedUnderTheirOwnKeyAndLogged) {
    // Reading a slot that was never saved gives an empty one and also stores it, which is why slot
    // 2 comes before slot 1 in the saved text below.
    EXPECT_EQ(store().GetHappinessTaskData(2), (ModelHappinessTaskData{2, 0, 0, 0, State::DoIt}));
    store().SetTask(1, 5, 600);
    store().SetState(1, State::Completed);
    EXPECT_EQ(engine::Prefs::GetString("Happiness"),
              R"({"2":{"ID":2,"CurrentTask":0,"Score":0,"Goal":0,"State":0},)"
              R"("1":{"ID":1,"CurrentTask":5,"Score":0,"Goal":600,"State":3}})");
    // The log entry holds only the slot that changed, in its latest state, not the whole map.
    EXPECT_EQ(LoggedChange("Happiness", "1")->dump(),
              R"({"ID":1,"CurrentTask":5,"Score":0,"Goal":600,"State":3})");
    // The store keeps its slots in memory, so the broken text has an effect only once LoadAllDatas
    // reads it. Slot 1 then loses task 5 and reads 0.
    engine::Prefs::SetString("Happiness", "{broken");
    store().LoadAllDatas();
    EXPECT_EQ(store().GetHappinessTaskData(1).CurrentTask, 0) << "an unreadable save reads empty";
}

TEST_F(Happiness, TheDayCounterWrapsAfterTheLastChest) {
    const int days = static_cast<int>(config->tableHappinessConfig.datas.size());
    // With a single row the wrapped value 1 would equal the last day, and the test could not tell
    // a wrap from a counter that stands still.
    ASSERT_GT(days, 1);
    // The counter may rest on the last day and wraps on the next save, to 1 and not 0: with seven
    // rows it would go 6, 7, 1.
    store().SetInt("Day", days - 1);
    HappinessManager::SaveData();
    EXPECT_EQ(store().GetInt("Day"), days);
    EXPECT_EQ(store().GetString("Time"), "2026/12/28 12:00:00");
    HappinessManager::SaveData();
    EXPECT_EQ(store().GetInt("Day"), 1);
}

// The rule goes by calendar day, not by 24 hours: 10:00 yesterday is 26 hours before the test's
// noon and still keeps day 4, while the 26th drops it to 0. A completion today keeps it too, and
// an empty or unreadable time counts as no recent completion.
TEST_F(Happiness, TheResetKeepsTheTrackOnlyAfterACompletionYesterday) {
    struct Case {
        const char* lastCompleted;
        int wantDay;
    };
    // Today is Monday 2026/12/28.
    const std::vector<Case> cases = {{"2026/12/27 10:00:00", 4},
                                     {"2026/12/26 10:00:00", 0},
                                     {"2026/12/28 08:00:00", 4},
                                     {"", 0},
                                     {"soon", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCompleted);
        store().SetInt("Day", 4);
        store().SetInt("OpenHappiness", 1);
        store().SetString("Time", c.lastCompleted);
        Slot(3, 9, 1, 3, State::Doing);
        // Whatever happens to the day counter, the reset clears the opened flag and drops the
        // slots both from the preferences and from memory.
        HappinessManager::ResetData();
        EXPECT_EQ(store().GetInt("Day"), c.wantDay);
        EXPECT_EQ(store().GetInt("OpenHappiness"), 0);
        EXPECT_FALSE(engine::Prefs::HasKey("Happiness"));
        EXPECT_EQ(store().GetHappinessTaskData(3).CurrentTask, 0);
    }
}

TEST_F(Happiness, TheButtonsTests) {
    EXPECT_TRUE(HappinessManager::CanShowButton());
    GameSetting::LevelUnlock_Event_Happines = 14;
    EXPECT_FALSE(HappinessManager::CanShowButton());
    EXPECT_FALSE(HappinessManager::IsUnlocked());
    GameSetting::LevelUnlock_Event_Happines = 1;
    // The tutorial flag comes first: without it the dot stays off even though the popup was not
    // opened today. After that either reason is enough, an unopened popup or a reward waiting to
    // be claimed.
    EXPECT_FALSE(HappinessManager::CanShowNoti()) << "before its tutorial";
    data->SetTutorial(HappinessManager::kTutorialKey, 1);
    EXPECT_TRUE(HappinessManager::CanShowNoti()) << "not opened today";
    store().SetInt("OpenHappiness", 1);
    EXPECT_FALSE(HappinessManager::CanShowNoti());
    Slot(2, 3, 1, 1, State::Claim);
    EXPECT_TRUE(HappinessManager::CanClaimReward());
    EXPECT_TRUE(HappinessManager::CanShowNoti());
    EXPECT_FALSE(HappinessManager::CheckAllTaskCompleted());
    // This also overwrites slot 2, whose Claim state made the check above fail; a reward not yet
    // taken does not count as completed.
    for (int slot = 1; slot <= 3; ++slot) Slot(slot, 1, 1, 1, State::Completed);
    EXPECT_TRUE(HappinessManager::CheckAllTaskCompleted());
}

}  // namespace
}  // namespace game
