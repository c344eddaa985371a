// The minigame hub's pull-pin, care-scene and endless entries over the shipped templates: their looks by
// the player's level, the previous entry and completion, the lock notice, the free plays per threshold,
// a paid play without the gems, and Play of a row the table no longer has.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/RewardKinds.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/ItemEndLess.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/WarningLockMinigame.h"
#include "game/popups/WarningController.h"
#include "game/store/StoreController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace minigamestest {
namespace {

using game::GameSetting;
using game::SelectMiniGameController;

// Drives the minigame hub over config rows the tests write themselves, then reads what its entries
// show and what a tap on them changes. Each test fills the tables and sets the player's level and
// saved keys before calling Open, so the hub comes up with that data already in place. Pin and
// Endless fetch an entry's component, and On, Badges and TextOf turn its parts into plain values
// to compare. Tables, data model and GameSetting fields are reached through statics, so the tests
// that loop over cases rebuild the fixture for each one.
class HubEntries : public popuptest::PopupTest {
protected:
    // The base set-up has to run first, because the rest changes the loaded config. The draw and
    // endless tables are emptied here, but the pull-pin table is left alone until a test calls
    // PinRows or clears it.
    void SetUp() override {
        PopupTest::SetUp();
        game::TableGameConfig& c = Config().tableGameConfig;
        c.ShowPullpin = c.ShowASMR = c.ShowEndless = 1;
        c.ShowDraw = c.ShowRunner = 0;
        Config().tableGameDraw.datas.clear();
        Config().tableGameMinigameEndLess.datas.clear();
        Key(SelectMiniGameController::kTutorialDraw, 1);
    }
    static game::GameConfigManager& Config() { return *game::GameConfigManager::Instance(); }
    static game::DataModel& Model() { return *game::DataManager::GetDataModel(); }
    static void Level(int level) { Model().GetDataWorldmap(GameSetting::IDWorldMap).Level(level); }
    // Completion marks go through the same store as the tutorial flags: Key("LevelMiniGame8", 1)
    // makes row 8 count as won.
    static void Key(const std::string& key, int value) {
        game::DataManager::GetInstance()->SetTutorial(key, value);
    }
    // Pull-pin rows 8 and 9 of the shipped table (the first two of the pull-pin tab), the second unlocking
    // at `unlock`, paying 250 coins and 3 gems.
    static void PinRows(int unlock) {
        // This is a reference to the live table, so clearing it drops the shipped rows. The loop
        // then writes Level 7 + 1 = 8 and 7 + 2 = 9. Row 8 unlocks at level 1 whatever `unlock`
        // is, so only row 9 reacts to the argument.
        auto& rows = Config().tableGamePullPin.datas;
        rows.clear();
        for (int mode = 1; mode <= 2; ++mode) {
            game::ItemGamePullPin row;
            row.Level = 7 + mode;
            row.ModePin = 1;
            row.LevelMode = mode;
            row.LevelUnlock = mode == 1 ? 1 : unlock;
            // Coins are stored before gems, while the badges are expected the other way round
            // ("3", then "250"), so the test also covers the entry's own ordering.
            row.Rewards = {{static_cast<int>(game::REWARD_TYPE::COIN), 250},
                           {static_cast<int>(game::REWARD_TYPE::GEM), 3}};
            rows.push_back(row);
        }
    }
    // LevelUnlock and NumFree are parallel lists: from level 10 there is one free play, from level
    // 25 there are two. RewardID and RewardNum pair up the same way, giving 300 and 600 of kind 1
    // and 5 of kind 2, and Rewards repeats those pairs. StartGem is the price on the gem button.
    static void EndlessRow() {
        game::ItemGameEndLess row;
        row.Hos = 1;
        row.RewardID = {1, 1, 2};
        row.RewardNum = {300, 600, 5};
        row.Rewards = {{1, 300}, {1, 600}, {2, 5}};
        row.StartGem = 20;
        row.LevelUnlock = {10, 25};
        row.NumFree = {1, 2};
        Config().tableGameMinigameEndLess.datas = {row};
    }
    SelectMiniGameController* Open() {
        opener().InitUISelectMiniGame();
        Wait(1.5f);
        return SelectMiniGameController::Instance();
    }
    // With PinRows in use, index 0 is row 8 and index 1 is row 9. The index must lie within the
    // hub's list.
    static game::ItemPullPin* Pin(SelectMiniGameController* hub, std::size_t i) {
        return hub->lstitemPullPin[i]->GetComponent<game::ItemPullPin>();
    }
    static game::ItemEndLess* Endless(SelectMiniGameController* hub) {
        return hub->lstitemEndless[0]->GetComponent<game::ItemEndLess>();
    }
    // An empty handle counts as off. A GameObject is asked directly and a component through its
    // object; the choice is made at compile time, so one helper serves buttons, texts and plain
    // objects.
    template <class T>
    static bool On(const engine::Handle<T>& h) {
        // Entries of a tab not shown yet stay hidden as a whole: their own parts are what is looked at.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return h && h->activeSelf();
        else
            return h && h->gameObject()->activeSelf();
    }
    // The amounts of the shown reward badges, in their order.
    static std::vector<std::string> Badges(game::ItemPullPin* entry) {
        std::vector<std::string> out;
        // The group is tested in the loop condition, so an entry without one gives an empty list.
        // Hidden badges are skipped, which keeps unused template slots out of the comparison.
        engine::GameObject* group = entry->groupReward.Get();
        for (int i = 0; group && i < group->childCount(); ++i)
            if (engine::GameObject* badge = group->GetChild(i); badge->activeSelf())
                out.push_back(badge->FindDeep("txtReward")->GetComponent<engine::Text>()->text());
        return out;
    }
    static std::string TextOf(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
};

// Each case isolates one condition on row 9. At level 9 the previous row is already won, so only
// the level can lock it; level 10 opens it, so the limit is inclusive; at level 11 with row 8 not
// won, the note replaces both the button and the lock.
TEST_F(HubEntries, APullPinEntryLooksByLevelPreviousEntryAndCompletion) {
    struct Case {
        const char* name;
        int level;
        bool previousDone, done;
        bool play, lock, note, tick, reward;
        const char* caption;
    };
    // The second entry of the tab unlocks at level 10.
    const std::vector<Case> cases = {
        {"below its level", 9, true, false, false, true, false, false, true, "Play"},
        {"at its level", 10, true, false, true, false, false, false, true, "Play"},
        {"above, previous not won", 11, false, false, false, false, true, false, true, "Play"},
        {"completed", 11, true, true, true, false, false, true, false, "Completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once before the body and runs TearDown once after it,
        // so this order keeps the calls paired. Without the rebuild, completion keys from one case
        // would carry over into the next.
        TearDown();
        SetUp();
        PinRows(10);
        Level(c.level);
        if (c.previousDone) Key("LevelMiniGame8", 1);
        if (c.done) Key("LevelMiniGame9", 1);
        SelectMiniGameController* hub = Open();
        ASSERT_NE(hub, nullptr);
        ASSERT_EQ(hub->lstitemPullPin.size(), 3u);
        game::ItemPullPin* first = Pin(hub, 0);
        EXPECT_TRUE(On(first->btnPlay)) << "the first of a tab needs nothing before it";
        game::ItemPullPin* entry = Pin(hub, 1);
        EXPECT_EQ(On(entry->btnPlay), c.play);
        EXPECT_EQ(On(entry->btnLock), c.lock);
        EXPECT_EQ(On(entry->iconLock), c.lock);
        EXPECT_EQ(On(entry->txtUnlock), c.lock);
        EXPECT_EQ(On(entry->txtcontent), c.note);
        EXPECT_EQ(On(entry->objtick), c.tick);
        EXPECT_EQ(On(entry->reward), c.reward);
        // The caption is compared only where the button shows; the table's "Play" for the other
        // cases is not checked.
        if (c.play) {
            EXPECT_EQ(TextOf(entry->txtbtn), c.caption);
        }
        EXPECT_EQ(TextOf(entry->txtLevel), "Level 2");
        EXPECT_EQ(Badges(entry), (std::vector<std::string>{"3", "250"})) << "gems lead the badges";
        // A won entry can still be played. Its tap loads row 9 but sets both reward amounts to 0,
        // keeping the coin and gem places in the list.
        if (c.done) {
            Tap(entry->btnPlay->gameObject());
            EXPECT_EQ(GameSetting::IDLevelMiniGame, 9);
            EXPECT_TRUE(GameSetting::isCompleted);
            EXPECT_EQ(GameSetting::RewardNum, (std::vector<int>{0, 0})) << "a replay pays nothing";
            EXPECT_EQ(SelectMiniGameController::Instance(), nullptr) << "Play closes the hub";
        }
    }
}

TEST_F(HubEntries, ALockedEntryNamesTheHospitalItsLevelIsInAndItsNoticeSaysSo) {
    // Three levels past the end of hospital 2 falls in hospital 3 only if that hospital reaches
    // further, which the next assertion makes sure of before the name is checked.
    const int level = GameSetting::TotalLevelHos(2) + 3;  // a level of hospital 3
    ASSERT_GT(GameSetting::TotalLevelHos(3), level);
    PinRows(level);
    Level(5);
    SelectMiniGameController* hub = Open();
    game::ItemPullPin* entry = Pin(hub, 1);
    EXPECT_EQ(entry->map, "Seaside Hospital");
    EXPECT_EQ(TextOf(entry->txtUnlock), "Seaside Hospital unlocks at level " + std::to_string(level));
    Tap(entry->btnLock->gameObject());
    Wait(0.5f);
    game::WarningLockMinigame* notice = game::WarningLockMinigame::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(TextOf(notice->txtContent), TextOf(entry->txtUnlock));
    // Without a map to play on, its Play only closes the hub and itself.
    Tap(notice->btnPlay->gameObject());
    Wait(1);
    EXPECT_EQ(SelectMiniGameController::Instance(), nullptr);
    EXPECT_EQ(OpenCount(), 0);
}

// A play is free while the used count is below the allowance of the last threshold reached. The
// key joins hospital 1 and that threshold, so level 24 still reads "NumFree110", where 1 used of 1
// means paying. Level 25 moves to "NumFree125", where 1 used of 2 is still free and 2 used is not.
TEST_F(HubEntries, EndlessFreePlaysFollowTheLastThresholdReached) {
    struct Case {
        int level, used;
        bool locked, free;
        const char* key;
    };
    const std::vector<Case> cases = {
        {9, 0, true, false, ""},
        {10, 0, false, true, "NumFree110"},
        {10, 1, false, false, "NumFree110"},
        {10, 2, false, false, "NumFree110"},
        {24, 1, false, false, "NumFree110"},
        {25, 0, false, true, "NumFree125"},
        {25, 1, false, true, "NumFree125"},
        {25, 2, false, false, "NumFree125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", used " + std::to_string(c.used));
        TearDown();
        SetUp();
        Config().tableGamePullPin.datas.clear();
        EndlessRow();
        Level(c.level);
        if (*c.key) Model().tableEndLess.SetInt(c.key, c.used);
        SelectMiniGameController* hub = Open();
        ASSERT_NE(hub, nullptr);
        game::ItemEndLess* entry = Endless(hub);
        EXPECT_EQ(entry->keyData, c.key);
        EXPECT_EQ(On(entry->btnLock), c.locked);
        EXPECT_EQ(On(entry->txtcontent), c.locked);
        EXPECT_EQ(On(entry->btnPlay), c.free);
        // Lock, free play and gem play exclude one another: the gem button shows exactly when the
        // entry is open and its free plays are gone.
        EXPECT_EQ(On(entry->btnPlayGem), !c.locked && !c.free);
        EXPECT_TRUE(On(entry->grRewards));
        EXPECT_EQ(TextOf(entry->txtbtnGem), "20");
        // The hub's flag follows the unlock and not the free plays: at level 10 with 1 used it is
        // still set.
        EXPECT_EQ(hub->notiEndless, !c.locked);
        EXPECT_EQ(TextOf(entry->txtRewards3Star), "5");
        EXPECT_EQ(entry->CoinMinigameEndLess1, 300);
        EXPECT_EQ(entry->CoinMinigameEndLess2, 600);
        EXPECT_EQ(entry->GemMinigameEndLess, 5);
    }
}

// Level 12 falls under the threshold of 10, whose single free play is stored as used, so the gem
// button shows. The price is 20 and the player holds 5, so the tap leads to the store with the
// balance, the purchase flag and the hub left as they were.
TEST_F(HubEntries, APaidEndlessPlayWithoutTheGemsOpensTheGemStoreAndChargesNothing) {
    Config().tableGamePullPin.datas.clear();
    EndlessRow();
    Level(12);
    Model().tableEndLess.SetInt("NumFree110", 1);
    Model().currency.CurrentGem(5);
    SelectMiniGameController* hub = Open();
    game::ItemEndLess* entry = Endless(hub);
    ASSERT_TRUE(On(entry->btnPlayGem));
    Tap(entry->btnPlayGem->gameObject());
    Wait(1);
    ASSERT_NE(game::StoreController::Instance(), nullptr);
    EXPECT_EQ(game::StoreController::Instance()->locationShow, "Click_Upgrade");
    EXPECT_EQ(Model().currency.CurrentGem(), 5);
    EXPECT_FALSE(GameSetting::isBuyPlaysMini);
    EXPECT_EQ(GameSetting::IDHospital(), 1) << "nothing started";
    EXPECT_NE(SelectMiniGameController::Instance(), nullptr);
}

// The only row has Level 999 and no rewards. The loaded level, pin level and rewards are preset to
// 8, 4 and {300, 3}, so a refused Play that had already overwritten one of them would be noticed.
TEST_F(HubEntries, PlayOfARowTheTableNoLongerHasWarnsAndKeepsTheLoadedLevel) {
    auto& rows = Config().tableGamePullPin.datas;
    rows.clear();
    game::ItemGamePullPin row;
    row.Level = 999;
    row.ModePin = 1;
    row.LevelMode = 1;
    rows.push_back(row);
    Level(30);
    GameSetting::IDLevelMiniGame = 8;
    GameSetting::PinLevel = 4;
    GameSetting::RewardNum = {300, 3};
    SelectMiniGameController* hub = Open();
    Tap(Pin(hub, 0)->btnPlay->gameObject());
    Wait(0.5f);
    EXPECT_EQ(GameSetting::IDLevelMiniGame, 8);
    EXPECT_EQ(GameSetting::PinLevel, 4);
    EXPECT_EQ(GameSetting::RewardNum, (std::vector<int>{300, 3}));
    EXPECT_NE(game::WarningController::Instance(), nullptr);
    EXPECT_NE(SelectMiniGameController::Instance(), nullptr) << "the hub stays open";
}

}  // namespace
}  // namespace minigamestest
