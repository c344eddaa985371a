// The season pass popup: its track of columns and rewards, what each reward shows for the season's
// record, claims (plain, by ad, during another claim) and the top bar they push and give back, buying
// levels, the header and countdown, and the daily-quest slots.
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Random.h"
#include "engine/net/Reachability.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIConstants.h"
#include "game/popups/WarningController.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Checks the season pass popup in a fixed world: the clock, the season, its reward table, the ads
// and the network are set by the fixture, so expected numbers can be read from its settings. A
// test writes a season record, opens the popup, acts on its columns or quest slots, and compares
// what is shown with the record saved afterwards. The record and the tables have to be written
// before opening, because the popup is built from them. Tests that loop over cases close the popup
// and wait it out, so that the next case gets a new one.
constexpr int kSeason = 5;

// Holds the season set-up and short ways to a column, a reward or the record. The derived quest
// fixture builds on the same set-up.
class SeasonPassPopup : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The ad state is static and outlives a test, so it is cleared here and again in TearDown.
        MaxController::Reset();
        // Noon keeps the day's turn far away, so quests are not drawn again in the middle of a
        // test; the day-turn test moves the clock itself.
        TimeUtils::SyncServerTime(servertest::At("2026/12/28 12:00:00"));
        net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(true);
        model().iap.SetInt(SeasonPassManager::kKeyID, kSeason);
        model().iap.SetString(
            SeasonPassManager::kKeyTime,
            DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + std::chrono::hours(50)));
        // Left set by an earlier test, these static flags would make the popup open with its
        // level-up or points animation.
        SeasonPassManager::canAutoShow = SeasonPassManager::canPlayAnim = false;
        Track(20);
        // The prices and limits the tests count on: 30 gems buy a level, and a quest slot may be
        // swapped by ad twice.
        SeasonPassData& season = config().tableSeasonPass.datas.front();
        season.GemNextLevel = 30;
        season.LevelNextGem = 1;
        season.MaxRankFree = 100;
        season.MaxRankGold = 100;
        season.NumAdsOneTask = 2;
        // Gives the popup a map bar to push its own state on, as when it opens over the map.
        TopbarManager::ShowTopbarMap(1);
    }
    void TearDown() override {
        // An empty optional lifts the override, so later tests no longer see a forced network
        // state.
        engine::Reachability::SetOverride(std::nullopt);
        MaxController::Reset();
        TimeUtils::ResetSync();
        PopupTest::TearDown();
    }
    static GameConfigManager& config() { return *GameConfigManager::Instance(); }
    static DataModel& model() { return *DataManager::GetDataModel(); }
    static int Coins() { return DataManager::Instance()->GetWorldmapCoin(1); }
    static SSPRecord Record() { return model().seasonPass.GetSSPData(kSeason); }

    // `rows` rows of 100 points each, paying 10 coins free and 1 gem gold, the free ad claim on.
    static void Track(int rows) {
        // Changes the shared table in place, so a test that wants other rewards edits its rows
        // after this call and before Open.
        auto& data = config().tableSSPReward.datas;
        data.clear();
        for (int i = 0; i < rows; ++i) {
            SSPRewardData row;
            // Levels count from 1 and columns from 0, so column 0 is level 1.
            row.Level = i + 1;
            row.Point = 100;
            row.FreeRewards = {{1, 10, 0, 0}};
            row.GoldRewards = {{2, 1, 0, 0}};
            row.AdsConfig = 1;
            row.BuyLevel = 1;
            data.push_back(row);
        }
    }
    // Replaces the record's progress, claims and pass type. The claim lists hold column indexes,
    // and those left out become empty, so a call also wipes the claims of the case before.
    static void SetRecord(int level, int score, std::vector<int> free = {}, std::vector<int> ads = {},
                          std::vector<int> gold = {}, const char* type = DataSeasonPass::SSPTypeFree) {
        SSPRecord r = Record();
        r->Level = level;
        r->Score = score;
        r->ClaimStateFree = std::move(free);
        r->ClaimStateFreeAds = std::move(ads);
        r->ClaimStateGold = std::move(gold);
        r->Type = type;
        model().seasonPass.SaveSSPState(r);
    }
    SeasonPassController* Open() {
        // The callback counts real closes in closed, which lets a test tell a refused close from a
        // completed one.
        opener().InitUISeasonPass(nullptr, {}, nullptr, [this] { ++closed; });
        Frame();
        return SeasonPassController::Instance();
    }
    static SSPItemColumn* Column(int i) {
        // The popup must be open; at() throws on a column outside the track instead of reading
        // past its end.
        return SeasonPassController::Instance()->lstItemColumn.at(i).Get();
    }
    static SSPItemController* Item(int column, SSP_TYPE type) {
        // In a column the gold reward is item 0 and the free one item 1.
        return Column(column)->GetSSPItemController(type == SSP_TYPE::GOLD ? 0 : 1);
    }
    // An empty handle counts as not active, so an object that was never set reads as hidden
    // instead of crashing the test.
    static bool Active(const engine::Handle<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }
    template <class T>
    static bool Active(const engine::Handle<T>& c) {
        return c.Get() && c->gameObject()->activeSelf();
    }

    static WarningController::WARNING_TYPE ShownWarning() {
        // A warning can exist while hidden, so its visibility is checked before its type is
        // trusted; -1 stands for no warning shown.
        WarningController* warning = WarningController::Instance();
        return warning && warning->gameObject()->activeInHierarchy() ? warning->_warningType
                                                                     : WarningController::WARNING_TYPE{-1};
    }

    SkeletonIRVExample* net = nullptr;
    int closed = 0;
};

// The quest tab: three slots, each with its own list of `perSlot` quests (ids from 1, goal 5, 20 points).
class SeasonPassQuests : public SeasonPassPopup {
protected:
    void SetUp() override {
        // The base set-up comes first, and the quest lists are then replaced on the configuration
        // it prepared.
        SeasonPassPopup::SetUp();
        Quests(4);
    }
    static void Quests(int perSlot) {
        TableSeasonPassQuest& table = config().tableSSPQuest;
        // The three slots get the same ids, which makes it possible for two slots to want the same
        // quest. With four quests and two held elsewhere, a slot still has two to choose from.
        for (auto* list : {&table.Task1, &table.Task2, &table.Task3}) {
            list->clear();
            for (int q = 1; q <= perSlot; ++q) list->push_back({q, 5, 20, "Quest" + std::to_string(q)});
        }
    }
    SeasonPassController* OpenQuests() {
        SeasonPassController* popup = Open();
        if (!popup) return nullptr;
        popup->OnClickBtnTask();
        Frame();
        return popup;
    }
    static SSPTaskItemController* Slot(int n) {
        // Slots are numbered from 1, as in their saved records, while the popup's list starts at
        // 0.
        return SeasonPassController::Instance()->lstTask.at(n - 1).Get();
    }
    static SSPTaskRecord SlotRecord(int n) { return model().sspTask.GetSSPTaskData(n); }
    // A draw happened since the slot's history read `before`: its new quest ends the history.
    static bool Redrawn(int n, const std::vector<int>& before) {
        const SSPTaskRecord slot = SlotRecord(n);
        return slot->ListQuest != before && !slot->ListQuest.empty() &&
               slot->ListQuest.back() == slot->CurrentQuest;
    }
};

TEST_F(SeasonPassPopup, ColumnsAndItemsFollowTheRecord) {
    config().tableSSPReward.datas[2].FreeRewards = {{0, 0, 0, 0}};  // row 3: gold only
    struct Case {
        const char* name;
        int level, score;
        std::vector<int> freeClaims;
        int column;
        float wantFill;
        bool wantFreeShown, wantFreeClaim, wantFreeClaimed, wantGoldLock, wantGoldClaim, wantProgressGroup;
    };
    // Level is the index of the current column. At level 0 with 30 of 100 points, column 0 fills
    // to 0.3; columns behind the level are full and those ahead empty. A free reward already taken
    // still shows its claim button, now for the ad claim, so the second case expects a claim and
    // no tick. Gold stays locked throughout, as the record has the free pass.
    const std::vector<Case> cases = {
        {"fresh record: column 0 is current, its free reward claimable",
         0,
         30,
         {},
         0,
         0.3f,
         true,
         true,
         false,
         true,
         false,
         true},
        {"passed column, its free reward taken (no ad yet)",
         3,
         0,
         {0},
         0,
         1.f,
         true,
         true,
         false,
         true,
         false,
         true},
        {"column ahead", 1, 50, {}, 5, 0.f, true, false, false, true, false, true},
        {"a NONE free list shows only the gold reward",
         4,
         0,
         {},
         2,
         1.f,
         false,
         false,
         false,
         true,
         false,
         true},
        {"the last column has no bar", 19, 0, {}, 19, 0.f, true, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(c.level, c.score, c.freeClaims);
        SeasonPassController* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->lstItemColumn.size(), 20u);
        SSPItemColumn* column = Column(c.column);
        SSPItemController* free = Item(c.column, SSP_TYPE::FREE);
        SSPItemController* gold = Item(c.column, SSP_TYPE::GOLD);
        // The last column has no bar, so its fill is not compared.
        if (c.wantProgressGroup) {
            EXPECT_NEAR(column->Fill(), c.wantFill, 1e-4);
        }
        EXPECT_EQ(Active(column->groupProgress), c.wantProgressGroup);
        EXPECT_EQ(free->gameObject()->activeSelf(), c.wantFreeShown);
        EXPECT_EQ(free->ClaimShown(), c.wantFreeClaim);
        EXPECT_EQ(Active(free->goTick), c.wantFreeClaimed);
        EXPECT_EQ(Active(gold->imgLock), c.wantGoldLock);
        EXPECT_EQ(gold->ClaimShown(), c.wantGoldClaim);
        EXPECT_EQ(column->txtLevel->text(), std::to_string(c.column + 1));
        // One list entry per shown reward: gold everywhere, free where the row has one.
        EXPECT_EQ(popup->lstItemGold.size(), 20u);
        // One fewer than the gold list, because row 3 has no free reward.
        EXPECT_EQ(popup->lstItemFree.size(), 19u);
        popup->OnClickBtnClose();
        Wait(0.5f);
        // If the popup were still closing, the next case could read the old track instead of one
        // built from its own record.
        ASSERT_EQ(SeasonPassController::Instance(), nullptr);
    }
}

TEST_F(SeasonPassPopup, TheFreeRewardIsTakenAgainByAdOnlyUpToIndex49) {
    // The default 20 rows would end before the limit, so the track is made long enough to test
    // both sides of index 49.
    Track(60);
    struct Case {
        int index;
        int adsConfig;
        bool wantAdClaim;
    };
    // Index 49 is the last one an ad can pay, and it too needs AdsConfig set: with 0 it goes
    // straight to the tick.
    const std::vector<Case> cases = {
        {48, 1, true}, {49, 1, true}, {50, 1, false}, {49, 0, false}, {51, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " AdsConfig " + std::to_string(c.adsConfig));
        config().tableSSPReward.datas[static_cast<std::size_t>(c.index)].AdsConfig = c.adsConfig;
        // Level 55 puts every tested index behind the player, with its plain claim already taken,
        // so the ad claim is the only one left.
        SetRecord(55, 0, {c.index});
        ASSERT_NE(Open(), nullptr);
        SSPItemController* free = Item(c.index, SSP_TYPE::FREE);
        EXPECT_EQ(free->ClaimShown(), c.wantAdClaim);
        EXPECT_EQ(free->claimAds, c.wantAdClaim);
        EXPECT_EQ(Active(free->goTick), !c.wantAdClaim);
        if (c.wantAdClaim) {
            const int gems = model().currency.CurrentGem();
            const int coins = Coins();
            MaxController::SetRewardedAdReady(true);
            free->btnClaim->Press();
            ASSERT_TRUE(MaxController::CompleteRewardedAd());
            Frame();
            Frame();
            EXPECT_EQ(Coins(), coins + 10);
            // The ad repeats the free reward alone; a change in gems would mean the gold reward
            // had been paid too.
            EXPECT_EQ(model().currency.CurrentGem(), gems);
            EXPECT_EQ(Record()->ClaimStateFreeAds, std::vector<int>{c.index});
            // Checks the saved form as well, where the ad claims go under their own key.
            EXPECT_EQ(Record()->ToObject()["cs_fa"], engine::OrderedJson::array({c.index}));
            Wait(1.f);
            EXPECT_FALSE(free->ClaimShown());
            EXPECT_TRUE(Active(free->goTick));
        }
        SeasonPassController::Instance()->OnClickBtnClose();
        Wait(0.5f);
    }
}

TEST_F(SeasonPassPopup, AGoldRewardWaitsForThePassAndShowsItsClaimAfterTheUnlock) {
    SetRecord(2, 0);
    ASSERT_NE(Open(), nullptr);
    SSPItemController* gold = Item(1, SSP_TYPE::GOLD);
    EXPECT_TRUE(Active(gold->imgLock));
    EXPECT_FALSE(gold->ClaimShown());
    // The pass is changed in the data only, so the open item is told by hand in the next two
    // lines.
    model().seasonPass.SetType(kSeason, DataSeasonPass::SSPTypeGold);
    gold->unlockedGoldType = true;
    gold->CheckPlayAnimGoldPass();
    // Together the two waits bracket the unlock animation: no claim button at 1.4 seconds, but one
    // by 1.6. Lengthening the first could miss the hidden stage.
    Wait(1.4f);
    EXPECT_FALSE(gold->ClaimShown());
    Wait(0.2f);
    EXPECT_TRUE(gold->ClaimShown());
}

TEST_F(SeasonPassPopup, BuyingALevelTakesGemsOrOpensTheSmallStoreWithTheShortfall) {
    SetRecord(2, 40);
    // 12 gems against a price of 30, so the press must open the small store and leave both gems
    // and level as they were.
    model().currency.CurrentGem(12);
    ASSERT_NE(Open(), nullptr);
    SSPItemColumn* current = Column(2);
    ASSERT_TRUE(Active(current->btnNextLevel));
    current->btnNextLevel->Press();
    Frame();
    EXPECT_EQ(model().currency.CurrentGem(), 12);
    EXPECT_EQ(Record()->Level, 2);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIStoreSmall));
    Top()->OnClickBtnClose();
    Wait(0.5f);
    model().currency.CurrentGem(45);
    current->btnNextLevel->Press();
    Frame();
    // 45 gems less the price of 30. The level goes up by one, and the 40 points already collected
    // are kept.
    EXPECT_EQ(model().currency.CurrentGem(), 15);
    EXPECT_EQ(Record()->Level, 3);
    EXPECT_EQ(Record()->Score, 40);
    // The header names the level being worked towards: at level 3 the current column is numbered
    // 4, so the next one is 5.
    EXPECT_EQ(SeasonPassController::Instance()->txtLevel->text(), "5");
}

TEST_F(SeasonPassPopup, TheTrackScrollsToTheLevelAndIsBuiltOnceAgainOnTheRewardTab) {
    SetRecord(12, 0);
    SeasonPassController* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Checked one frame after opening, so the track has to be placed at once rather than scrolled
    // there over time.
    EXPECT_FLOAT_EQ(popup->trackContent->anchoredPosition().x, -3685.f);
    EXPECT_EQ(popup->goItemChoose.Get(), Column(12)->gameObject());
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "season_pass_track", [] { Frame(); }, 1920, 1080)
                     .empty());
    // Leaving the reward tab and coming back must not append a second track: the lists below would
    // then hold 40 entries instead of 20.
    popup->OnClickBtnTask();
    popup->OnClickBtnReward();
    Frame();
    EXPECT_EQ(popup->lstItemColumn.size(), 20u);
    EXPECT_EQ(popup->lstItemFree.size(), 20u);
    EXPECT_EQ(popup->lstItemGold.size(), 20u);
}

TEST_F(SeasonPassPopup, TheHeaderShowsTheGoalOfTheRowTheLevelUpPays) {
    // Gives the row at index 3 a goal unlike the others, so reading the goal from a neighbouring
    // row would show 100 instead of 200.
    config().tableSSPReward.datas[3].Point = 200;
    struct Case {
        int level, score;
        std::string wantProgress, wantLevel, wantStyle;
    };
    // The text changes style at half the goal: 98 of 200 is 0.49 and still pink, 100 of 200 is 0.5
    // and green. Level 19 is the last of 20 rows, so there is no next goal; its empty style makes
    // the loop check for a full bar instead.
    const std::vector<Case> cases = {
        {3, 98, "98/200", "5", "HeaderPink"},  // 0.49
        {3, 100, "100/200", "5", "ButtonGreen"},
        {19, 0, I18nExtension::GetTextI18n(SeasonPassController::kCompletedTerm), "20", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantProgress);
        SetRecord(c.level, c.score);
        SeasonPassController* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->txtProgress->text(), c.wantProgress);
        EXPECT_EQ(popup->txtLevel->text(), c.wantLevel);
        if (!c.wantStyle.empty()) {
            EXPECT_EQ(popup->txtProgress->gameObject()->GetComponent<TextStyle>()->typeText, c.wantStyle);
        } else {
            EXPECT_FLOAT_EQ(popup->progressBar->value(), 1.f);
        }
        popup->OnClickBtnClose();
        Wait(0.5f);
    }
}

TEST_F(SeasonPassPopup, ALevelGainedFillsTheBarThenCountsThePointsAndEndsTheFlags) {
    SetRecord(2, 30);
    // Both flags are set before opening, as the popup reads them then to choose its animation.
    SeasonPassManager::canAutoShow = SeasonPassManager::canPlayAnim = true;
    SeasonPassController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(SeasonPassManager::canPlayAnim) << "the level-up takes over the points animation";
    Wait(0.6f);
    EXPECT_GT(popup->progressBar->value(), 0.f);
    // Halfway through, the text holds a dash in place of the points; they are counted only after
    // the bar has filled.
    EXPECT_EQ(popup->txtProgress->text().find('-') != std::string::npos, true) << popup->txtProgress->text();
    Wait(3.f);
    EXPECT_EQ(popup->txtProgress->text(), "30/100");
    EXPECT_EQ(popup->txtLevel->text(), "4");
    // The header's bar and the current column's bar both have to end at 30 of 100.
    EXPECT_NEAR(popup->progressBar->value(), 0.3f, 1e-4);
    EXPECT_NEAR(Column(2)->Fill(), 0.3f, 1e-4);
    EXPECT_FALSE(SeasonPassManager::canAutoShow);
}

TEST_F(SeasonPassPopup, TheNextBigRewardIsTheFirstRowAheadWithAnOutfitOrSeveralRewards) {
    auto& rows = config().tableSSPReward.datas;
    // Row index 6 is level 7 and row index 9 is level 10, the two numbers expected below.
    rows[6].FreeRewards = {{31, 2, 0, 0}};                // an avatar: its own picture, nothing to open
    rows[9].GoldRewards = {{1, 10, 0, 0}, {2, 5, 0, 0}};  // several: a box that lists them
    struct Case {
        int level;
        std::string wantLevel;
        bool wantEnabled;
    };
    // The search starts after the current column: at level 2 it finds level 7, while at level 6
    // the column numbered 7 is the current one, so level 10 is next. At level 12 nothing is left
    // and the milestone is hidden.
    for (const Case& c : std::vector<Case>{{2, "7", false}, {6, "10", true}, {12, "", false}}) {
        SCOPED_TRACE(c.level);
        SetRecord(c.level, 0);
        SeasonPassController* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Active(popup->objMilestone), !c.wantLevel.empty());
        if (!c.wantLevel.empty()) {
            EXPECT_EQ(popup->txtMilestone->text(), c.wantLevel);
            EXPECT_EQ(popup->btnMilestone->interactable(), c.wantEnabled);
        }
        popup->OnClickBtnClose();
        Wait(0.5f);
    }
}

TEST_F(SeasonPassPopup, TheCountdownEndsOnEnded) {
    SeasonPassController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtTimeCountdown->text(),
              GameUtils::GetTimeStringUIMap(SeasonPassManager::GetTimeCountDown()));
    // Moves the end to the present while the popup is open; the wait of 1.1 seconds lets the next
    // tick see it.
    model().iap.SetString(SeasonPassManager::kKeyTime,
                          DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
    Wait(1.1f);
    EXPECT_EQ(popup->txtTimeCountdown->text(), I18nExtension::GetTextI18n(SeasonPassController::kEndedTerm));
}

TEST_F(SeasonPassPopup, WhileAClaimRunsThePopupCannotBeLeftNorAnotherClaimMade) {
    SetRecord(3, 0);
    SeasonPassController* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Raised by hand, the flag acts as a claim that never finishes, which leaves time to try the
    // other buttons.
    popup->claimingReward = true;
    const int coins = Coins();
    const std::size_t depth = TopbarManager::States().size();
    Item(0, SSP_TYPE::FREE)->btnClaim->Press();
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Record()->ClaimStateFree.empty());
    // A refused claim must not push a top bar state, as no finished claim would follow to give it
    // back.
    EXPECT_EQ(TopbarManager::States().size(), depth);
    popup->OnClickBtnClose();
    popup->btnInfo->Press();
    popup->btnUnlock->Press();
    popup->btnGoOn->Press();
    // Long enough for a close to complete, so the popup still being there shows that the close was
    // refused and not merely slow.
    Wait(0.5f);
    EXPECT_EQ(SeasonPassController::Instance(), popup);
    EXPECT_FALSE(opener().IsActivePopup(UIConstants::UISSPInfo));
    EXPECT_FALSE(opener().IsActivePopup(UIConstants::UISSPGoldPass));
    EXPECT_EQ(closed, 0);
    // With the flag lowered the same close works and runs the callback once, so the refused
    // attempt left nothing behind.
    popup->claimingReward = false;
    popup->OnClickBtnClose();
    Wait(0.5f);
    EXPECT_EQ(SeasonPassController::Instance(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(SeasonPassPopup, EveryClaimGivesTheTopBarBack) {
    // Two rewards in one row take the path through the reward popup, while a single reward flies
    // to the bar.
    config().tableSSPReward.datas[1].FreeRewards = {{1, 10, 0, 0}, {2, 3, 0, 0}};
    struct Case {
        const char* name;
        int column;
        std::vector<int> freeClaims;
        bool online, adReady, adCompletes;
        bool wantClaimed;
    };
    // At level 3 the columns 0 to 2 are passed. The ad cases list column 2 as already claimed, so
    // pressing its button asks for an ad instead of paying at once.
    const std::vector<Case> cases = {
        {"one reward, flown", 0, {}, true, false, false, true},
        {"several rewards, the reward popup", 1, {}, true, false, false, true},
        {"by ad, offline", 2, {2}, false, false, false, false},
        {"by ad, none ready", 2, {2}, true, false, false, false},
        {"by ad, not finished", 2, {2}, true, true, false, false},
        {"by ad, finished", 2, {2}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(3, 0, c.freeClaims);
        engine::Reachability::SetOverride(c.online);
        MaxController::SetRewardedAdReady(c.adReady);
        SeasonPassController* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Measured with the popup open, so what the popup itself pushed is not mistaken for the
        // claim's state.
        const std::size_t depth = TopbarManager::States().size();
        SSPItemController* free = Item(c.column, SSP_TYPE::FREE);
        ASSERT_TRUE(free->ClaimShown());
        free->btnClaim->Press();
        // With no ad ready, or offline, none starts, so there is nothing to finish or fail.
        if (c.adReady) {
            if (c.adCompletes)
                MaxController::CompleteRewardedAd();
            else
                MaxController::FailRewardedAd();
        }
        Wait(0.2f);
        if (opener().IsActivePopup(UIConstants::UIIAPReward)) {
            // The claim has already ended by the time the reward popup shows; otherwise the season
            // pass would stay locked behind it.
            EXPECT_FALSE(popup->claimingReward);
            Top()->OnClickBtnClose();
        }
        Wait(1.f);
        EXPECT_EQ(TopbarManager::States().size(), depth);
        EXPECT_FALSE(popup->claimingReward);
        // Plain and ad claims are kept in separate lists, so the case's starting claims decide
        // which list must have grown.
        const bool claimed =
            c.freeClaims.empty() ? !Record()->ClaimStateFree.empty() : !Record()->ClaimStateFreeAds.empty();
        EXPECT_EQ(claimed, c.wantClaimed);
        if (!c.wantClaimed) {
            EXPECT_TRUE(free->ClaimShown()) << "the button stays for another try";
        }
        popup->OnClickBtnClose();
        Wait(0.5f);
        MaxController::Reset();
    }
}

TEST_F(SeasonPassQuests, EachSlotDrawsAQuestNoOtherSlotHoldsAndGoesThroughItsListBeforeRepeating) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The draws are random, so a fixed seed makes a failure repeatable, and twelve seeds make
        // it less likely that a clash goes unseen by luck.
        engine::Random::Seed(seed);
        for (int n = 1; n <= 3; ++n) {
            SSPTaskRecord slot = SlotRecord(n);
            // -1 means no quest held. With the history cleared too, opening the tab has to draw
            // for all three slots.
            slot->CurrentQuest = -1;
            slot->ListQuest.clear();
            model().sspTask.SaveSSPState(slot);
        }
        ASSERT_NE(OpenQuests(), nullptr);
        std::set<int> current;
        for (int n = 1; n <= 3; ++n) current.insert(SlotRecord(n)->CurrentQuest);
        // A set drops duplicates, so three entries mean three different quests, and the next check
        // rules out an empty slot.
        EXPECT_EQ(current.size(), 3u);
        EXPECT_EQ(current.count(-1), 0u);
        // The first slot's next draws never repeat before its history fills, then it starts over.
        SSPTaskItemController* first = Slot(1);
        // Of the four quests the other slots hold two, so only two fit here. Four more draws are
        // therefore enough to use up the history and start it over.
        for (int draw = 0; draw < 4; ++draw) {
            first->RefreshTask();
            const SSPTaskRecord slot = SlotRecord(1);
            for (int other : {SlotRecord(2)->CurrentQuest, SlotRecord(3)->CurrentQuest})
                EXPECT_NE(slot->CurrentQuest, other);
            const std::vector<int>& history = slot->ListQuest;
            EXPECT_EQ(std::set<int>(history.begin(), history.end()).size(), history.size());
            EXPECT_LE(history.size(), 4u);
        }
        // The goal of 5 fills placeholder 0 in the translated name.
        EXPECT_EQ(first->txtTaskName->text(),
                  I18nExtension::GetTextI18n("SeasonPass/" + first->itemData->Keyi2, {{"0", "5"}}));
        EXPECT_EQ(first->txtPoint->text(), "x20");
        SeasonPassController::Instance()->OnClickBtnClose();
        Wait(0.5f);
    }
}

TEST_F(SeasonPassQuests, ASlotWithNoQuestThatFitsShowsNothingAndAStaleQuestIdIsDrawnAfresh) {
    Quests(1);  // every slot offers quest 1 only: the first slot takes it, the others have none
    SSPTaskRecord stale = SlotRecord(1);
    // Quest ids start at 1 and -1 means none, so 0 is neither; a check for -1 alone would leave
    // the slot on a quest that does not exist.
    stale->CurrentQuest = 0;  // left by a partial change
    model().sspTask.SaveSSPState(stale);
    ASSERT_NE(OpenQuests(), nullptr);
    EXPECT_EQ(SlotRecord(1)->CurrentQuest, 1);
    ASSERT_TRUE(Slot(1)->itemData.has_value());
    for (int n : {2, 3}) {
        SCOPED_TRACE("slot " + std::to_string(n));
        SSPTaskItemController* slot = Slot(n);
        // Without a quest itemData is empty, so code that reads it has to check first, and both
        // buttons stay hidden.
        EXPECT_FALSE(slot->itemData.has_value());
        EXPECT_FALSE(Active(slot->btnRefresh));
        EXPECT_FALSE(Active(slot->btnClaim));
        EXPECT_EQ(slot->txtTaskName->text(), "");
    }
}

TEST_F(SeasonPassQuests, AnAdSwapsTheQuestWhileRefreshesRemain) {
    ASSERT_NE(OpenQuests(), nullptr);
    SSPTaskItemController* slot = Slot(2);
    ASSERT_TRUE(Active(slot->btnRefresh));
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "season_pass_quests", [] { Frame(); }, 1920, 1080)
                     .empty());
    slot->btnRefresh->Press();  // no ad ready
    Frame();
    EXPECT_EQ(ShownWarning(), WarningController::WARNING_TYPE::NO_ADS_READY);
    EXPECT_TRUE(Active(slot->btnRefresh));
    EXPECT_EQ(SlotRecord(2)->RefreshCount, 0);
    for (int used = 1; used <= 2; ++used) {
        SCOPED_TRACE("refresh " + std::to_string(used));
        // Taken before each swap, since the check for a new quest compares the slot's history with
        // this one.
        const std::vector<int> drawn = SlotRecord(2)->ListQuest;
        MaxController::SetRewardedAdReady(true);
        slot->btnRefresh->Press();
        ASSERT_TRUE(MaxController::CompleteRewardedAd());
        Frame();
        Frame();
        EXPECT_EQ(SlotRecord(2)->RefreshCount, used);
        EXPECT_TRUE(Redrawn(2, drawn));
        // The button is still there after the first swap and gone after the second, the limit set
        // in the fixture.
        EXPECT_EQ(Active(slot->btnRefresh), used < 2);
    }
    // A reached goal takes the swap away too.
    SSPTaskRecord first = SlotRecord(1);
    first->Score = 5;
    model().sspTask.SaveSSPState(first);
    // The record was changed outside the popup, so the slot is told to draw itself again.
    Slot(1)->SetUI();
    EXPECT_FALSE(Active(Slot(1)->btnRefresh));
    EXPECT_TRUE(Active(Slot(1)->btnClaim));
}

TEST_F(SeasonPassQuests, AClaimPaysThePointsThenShowsCompletedOrANewQuestWithTheGoldPass) {
    for (const bool gold : {false, true}) {
        SCOPED_TRACE(gold ? "gold pass" : "free pass");
        SetRecord(0, 0, {}, {}, {}, gold ? DataSeasonPass::SSPTypeGold : DataSeasonPass::SSPTypeFree);
        SSPTaskRecord slot = SlotRecord(3);
        // The slot's quest, score and claim state are written anew in each round, as the free
        // round leaves the slot claimed.
        slot->CurrentQuest = 2;
        // Above the goal of 5, to show that a score beyond the goal also counts as reached.
        slot->Score = 7;
        slot->ClaimState = 0;
        model().sspTask.SaveSSPState(slot);
        SeasonPassController* popup = OpenQuests();
        ASSERT_NE(popup, nullptr);
        // Read after opening, so that a draw made while opening is not taken for the one the claim
        // causes.
        const std::vector<int> drawn = SlotRecord(3)->ListQuest;
        // Counts levels as 100 points each, so the 20 points are found even if they carry the
        // record into the next level.
        const int points = Record()->Score + 100 * Record()->Level;
        SSPTaskItemController* item = Slot(3);
        ASSERT_TRUE(Active(item->btnClaim));
        item->btnClaim->Press();
        // A second press straight after the first must pay nothing; paying twice would add 40
        // points.
        item->btnClaim->Press();
        Wait(1.f);
        EXPECT_EQ(Record()->Score + 100 * Record()->Level, points + 20) << "paid once";
        EXPECT_FALSE(popup->claimingReward);
        // With the gold pass the slot goes straight on to a new quest with its score back at zero;
        // without it, the slot stays completed.
        if (gold) {
            EXPECT_TRUE(Redrawn(3, drawn));
            EXPECT_EQ(SlotRecord(3)->Score, 0);
            EXPECT_EQ(SlotRecord(3)->ClaimState, 0);
        } else {
            EXPECT_EQ(SlotRecord(3)->ClaimState, 1);
            EXPECT_EQ(item->txtProgress->text(),
                      I18nExtension::GetTextI18n(SSPTaskItemController::kCompletedTerm));
            EXPECT_FALSE(Active(item->btnClaim));
            EXPECT_FALSE(Active(item->btnRefresh));
        }
        popup->OnClickBtnClose();
        Wait(0.5f);
    }
}

TEST_F(SeasonPassQuests, TheQuestsAreDrawnAgainAtTheDayTurnWithoutTheGoldPass) {
    TimeUtils::SyncServerTime(servertest::At("2026/12/28 23:59:57"));
    ASSERT_NE(OpenQuests(), nullptr);
    const std::vector<int> before = SlotRecord(1)->ListQuest;
    // A tick before the day's last second must leave the history as it was.
    Wait(1.f);
    EXPECT_EQ(SlotRecord(1)->ListQuest, before);
    // Puts the clock on the day's last second, where the next tick is expected to draw.
    TimeUtils::SyncServerTime(servertest::At("2026/12/28 23:59:59"));
    Wait(1.1f);
    EXPECT_TRUE(Redrawn(1, before));
    const std::vector<int> turned = SlotRecord(1)->ListQuest;
    Wait(2.1f);  // the clock has not moved on: still the day's last second, drawn once
    EXPECT_EQ(SlotRecord(1)->ListQuest, turned);
}

}  // namespace
}  // namespace game
