// The happiness popup: the track page by day, the day chest after the third claim, the task draw's
// exclusions, and the Do-it shortcuts with the popup coming back when their screen closes.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/AchievementController.h"
#include "game/daily/HappinessController.h"
#include "game/daily/HappinessTaskItemController.h"
#include "game/daily/TableHappinessConfig.h"
#include "game/popups/UIConstants.h"
#include "game/services/SkeletonIRVExample.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using State = HappinessTaskState;

// These tests run the happiness popup against stored state: the helpers write the day counter and
// the task slots into the data model, Open raises the popup through the opener, and the tests
// press its buttons, then read both the widgets and the model. What a test wants shown is stored
// before Open, because the widgets are read right after the two frames it runs. Item, Bar and
// Ticked go through HappinessController::Instance(), so they need the popup to be open. Changes to
// the config tables are made on the shared GameConfigManager instance, also before opening.
class HappinessPopup : public popuptest::PopupTest {
protected:
    // The event needs its switch on and the player at the unlock level; level 10 against an unlock
    // level of 1 meets that. The draw test also relies on level 10 being no higher than
    // TotalLevelHos(1), so that the endless level is still closed.
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        DataManager::GetInstance()->GetDataWorldmap(1).Level(10);
        GameSetting::Open_Event_Happines = 1;
        GameSetting::LevelUnlock_Event_Happines = 1;
    }
    DataModel& model() { return *DataManager::GetDataModel(); }
    void Day(int day) { model().happiness.SetInt(DataHappinessTask::kDay, day); }
    void Slot(int id, int task, int score, int goal, State state) {
        model().happiness.SaveHappinessState({id, task, score, goal, state});
    }
    // Returns the live instance, which is null if the popup did not come up, so callers assert on
    // it before touching a widget.
    HappinessController* Open() {
        opener().InitUIHappiness();
        Frame();
        Frame();
        return HappinessController::Instance();
    }
    // Slot ids start at 1 while lstTaskItems starts at 0, so slot 3 reads index 2. The slot must
    // be at least 1 and the popup must be open.
    static HappinessTaskItemController* Item(int slot) {
        return HappinessController::Instance()->lstTaskItems[static_cast<std::size_t>(slot - 1)].Get();
    }
    static float Bar() { return HappinessController::Instance()->progressReward->fillAmount(); }
    // Takes a position on the page from 0 to 2, unlike Item, which takes a slot id from 1.
    static bool Ticked(int i) {
        return HappinessController::Instance()->goTick[static_cast<std::size_t>(i)]->activeSelf();
    }
};

TEST_F(HappinessPopup, TheTrackShowsThePageOfThreeDaysTheDayCountReached) {
    struct Case {
        int day;
        std::vector<std::string> labels;
        float bar;
        int ticks;
    };
    // The stored day counts finished days, three to a page. Day 2 stays on the first page with two
    // ticks and the bar at 2/3; day 3 does not show a full page but turns to Day 4 to 6 with no
    // ticks and an empty bar.
    const std::vector<Case> cases = {
        {0, {"Day 1", "Day 2", "Day 3"}, 0.f, 0},
        {2, {"Day 1", "Day 2", "Day 3"}, 2.f / 3, 2},
        {3, {"Day 4", "Day 5", "Day 6"}, 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Day(c.day);
        HappinessController* popup = Open();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(popup->txtDay[static_cast<std::size_t>(i)]->text(),
                      c.labels[static_cast<std::size_t>(i)]);
            EXPECT_EQ(Ticked(i), i < c.ticks);
            // A ticked chest is one already reached, so its button is off; the chests still ahead
            // stay pressable.
            EXPECT_EQ(popup->btnChest[static_cast<std::size_t>(i)]->interactable(), i >= c.ticks);
        }
        EXPECT_NEAR(Bar(), c.bar, 1e-4f);
        // The picture is taken for day 2 only, the case whose bar is partly filled.
        if (c.day == 2) {
            EXPECT_FALSE(testsupport::ShotNextFrame(
                             "happiness", [] { Frame(); }, 1920, 1080)
                             .empty());
        }
        // The popup has to be gone before the next pass, so that Open raises it again with that
        // pass's day.
        popup->OnClickBtnClose();
        Wait(1.f);
    }
}

TEST_F(HappinessPopup, ThePageAfterTheLastChestRowShowsOnlyTheChestsThatExist) {
    // Seven rows end the track one day into the third page. With day 6 stored that page holds days
    // 7, 8 and 9, and only day 7 has a row behind it.
    GameConfigManager::Instance()->tableHappinessConfig.datas.resize(7);
    Day(6);
    HappinessController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btnChest[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnChest[1]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnChest[2]->gameObject()->activeSelf());
}

TEST_F(HappinessPopup, TheThirdClaimOfDayTwoFillsTheBarAndPaysTheThirdChest) {
    Day(2);
    // Slots 1 and 2 are already completed, so claiming slot 3 finishes the day. The stored state
    // decides this, not the score: slot 1 counts as completed with 1 of 60.
    Slot(1, 1, 1, 60, State::Completed);
    Slot(2, 1, 1, 1, State::Completed);
    Slot(3, 9, 3, 3, State::Claim);
    const int gems = model().currency.CurrentGem();
    HappinessController* popup = Open();
    ASSERT_NE(popup, nullptr);
    Item(3)->OnClickBtnDoIt();
    // The counter is stored at once, going from 2 to 3, while the bar on screen is still filling.
    EXPECT_EQ(model().happiness.GetInt(DataHappinessTask::kDay, 0), 3);
    EXPECT_TRUE(popup->claimingReward) << "the bar fills";
    // Close is pressed while claimingReward is still set. The popup must survive that press, or
    // the fill and the chest's reward would be cut short.
    popup->OnClickBtnClose();
    Wait(0.9f);
    ASSERT_EQ(HappinessController::Instance(), popup) << "close waited for the fill";
    EXPECT_NEAR(Bar(), 1.f, 1e-4f);
    EXPECT_TRUE(Ticked(2));
    EXPECT_FALSE(popup->claimingReward);
    // Both tables are read by position: index 2 is the chest of day 3, and index 8 is task 9, the
    // one put in slot 3. The gems must rise by the first reward of each.
    const auto& chest = GameConfigManager::Instance()->tableHappinessConfig.datas[2];
    const auto& task = GameConfigManager::Instance()->tableHappinessTask.InGameNormalTasks[8];
    EXPECT_EQ(model().currency.CurrentGem(),
              gems + task.Rewards.front().quantity + chest.Rewards.front().quantity);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIIAPReward));
    EXPECT_TRUE(popup->objTime->activeSelf()) << "the day's tasks are done: the countdown to the next";
}

TEST_F(HappinessPopup, TheDrawSkipsThePreviousTaskAndTheEndlessLevelBeforeItOpens) {
    // The endless level's task is kept out only while the level is below TotalLevelHos(1) + 1;
    // past that the check on task 1 would no longer hold.
    ASSERT_LT(DataManager::GetInstance()->GetDataWorldmap(1).Level(), GameSetting::TotalLevelHos(1) + 1);
    engine::Prefs::SetInt("IDTask_3_happiness", 5);
    HappinessController* popup = Open();
    ASSERT_NE(popup, nullptr);
    HappinessTaskItemController* slot = Item(3);
    // A fixed seed makes the 80 draws repeatable. Nine tasks less the two excluded leave seven
    // candidates, of which at least four must turn up.
    engine::Random::Seed(11);
    std::set<int> drawn;
    for (int i = 0; i < 80; ++i) {
        // RandomQuest overwrites this key with the ID it drew, so it is put back to 5 on each pass
        // to keep task 5 the previous one.
        engine::Prefs::SetInt("IDTask_3_happiness", 5);
        slot->modelTaskData.CurrentTask = 0;
        slot->RandomQuest();
        ASSERT_TRUE(slot->itemData.has_value());
        drawn.insert(slot->itemData->ID);
        EXPECT_EQ(engine::Prefs::GetInt("IDTask_3_happiness", 0), slot->itemData->ID);
    }
    EXPECT_EQ(drawn.count(5), 0u) << "the previous task";
    EXPECT_EQ(drawn.count(1), 0u) << "the endless level is not open yet";
    EXPECT_GT(drawn.size(), 3u);
    // The exclusions must not be made by erasing rows from the shared table, or later draws would
    // have fewer tasks to pick from.
    EXPECT_EQ(GameConfigManager::Instance()->tableHappinessTask.InGameNormalTasks.size(), 9u)
        << "the pool stays whole";
}

TEST_F(HappinessPopup, ASlotWithNoAcceptableTaskIsLeftWithoutOne) {
    auto& pool = GameConfigManager::Instance()->tableHappinessTask.InGameNormalTasks;
    pool.resize(1);  // only the endless level's task, which is not open yet
    HappinessController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Item(3)->itemData.has_value());
    EXPECT_EQ(model().happiness.GetHappinessTaskData(3).CurrentTask, 0);
    EXPECT_FALSE(Item(3)->btnDoIt->interactable());
}

TEST_F(HappinessPopup, EachShortcutOpensItsScreenAndHappinessReturnsWhenItCloses) {
    struct Case {
        int slot, task;
        const char* screen;
        int bookTab = -1;  // the book's tab, for the book
    };
    // A task ID has meaning only together with its slot: task 5 leads to the store in slot 2 but
    // to the achievement book in slot 3. The first row's tab comes from ChooseTab() when the table
    // is built, before a shortcut has opened the book.
    const std::vector<Case> cases = {
        {2, 1, UIConstants::UIAchievement, AchievementController::ChooseTab()},
        {2, 4, UIConstants::UINoAds},
        {2, 5, UIConstants::UIStore},
        {2, 7, UIConstants::UIMapNavigation},
        {2, 8, UIConstants::UIAchievement, AchievementController::kTabContruction},
        {3, 5, UIConstants::UIAchievement, AchievementController::kTabAchievement},
        {3, 8, UIConstants::UIMysteriousGift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.task));
        Slot(c.slot, c.task, 0, 5, State::DoIt);
        // The callback holds chain by reference, so happiness is closed again before the pass ends
        // and chain goes out of scope.
        int chain = 0;
        opener().InitUIHappiness(nullptr, {}, nullptr, [&] { ++chain; });
        Frame();
        Frame();
        ASSERT_NE(HappinessController::Instance(), nullptr);
        Item(c.slot)->OnClickBtnDoIt();
        Wait(1.f);
        EXPECT_EQ(HappinessController::Instance(), nullptr);
        EXPECT_TRUE(opener().IsActivePopup(c.screen));
        if (c.bookTab >= 0) {
            ASSERT_NE(AchievementController::Instance(), nullptr);
            EXPECT_EQ(AchievementController::Instance()->openingTabID, c.bookTab);
        }
        EXPECT_EQ(model().happiness.GetHappinessTaskData(c.slot).State == State::DoIt, false) << "started";
        EXPECT_EQ(chain, 0) << "the caller's follow-up waits";
        // More than one screen may have to be closed before happiness returns. The limit of four
        // makes a popup that never returns fail the check below instead of looping forever.
        for (int i = 0; i < 4 && Top() && !HappinessController::Instance(); ++i) {
            Top()->OnClickBtnClose();
            Wait(1.f);
        }
        EXPECT_NE(HappinessController::Instance(), nullptr) << "happiness came back";
        // EXPECT_NE does not stop the test, so the pointer is checked again before use.
        if (HappinessController* popup = HappinessController::Instance()) popup->OnClickBtnClose();
        Wait(1.f);
    }
}

}  // namespace
}  // namespace game
