/*
 * Checks what a won level pays and records at the moment its win popup opens. The tests fill the
 * static GameSetting values, the config tables and the model first, create a level driver where
 * the win should pay, and then call OpenWin, which does the accounting. Results are read back from
 * the popup, the player's balances, the stored counters and the recorded analytics calls. The
 * inputs must be in place before OpenWin, since later changes come too late for that win. Tests
 * that open several popups in a loop destroy the old one and run a frame, or rebuild the whole
 * fixture, before the next.
 */
#include <gtest/gtest.h>

#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/WelcomeBackController.h"
#include "game/devices/DevicesBed.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/map/TableHospitals.h"
#include "game/patients/CusController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/levelend/WinTestKit.h"

namespace {

using game::GameSetting;

class GameWinAccountingTest : public wintest::WinTest {};

// The kind of level decides where its coins go: straight to the player, through a conversion rate,
// through the minigame's ratio and steps, or to the emergency rush. Only the normal kind moves the
// player to the next level and gives a card.
TEST_F(GameWinAccountingTest, EachLevelKindPaysByItsOwnRule) {
    struct Case {
        const char* kind;
        bool endless, minigame, rush;
        // `earned` is the coins collected from patients, `convert` how many of them make one coin
        // in an endless level, and `step` the minigame reward step reached.
        int earned, convert, step;
        // Coins and gems are both the popup's figures and the change in balance. Keys are only the
        // popup's figure, as the key total rises by 1 whatever the kind.
        int coins, gems, keys;
        bool advances;
    };
    // Minigame: steps of 5 and 7 coins, E_Ratio 0.5, 4 gems at step 3.
    const Case cases[] = {
        {"normal", false, false, false, 100, 3, 0, 100, 2, 1, true},
        {"endless, 10 at 3 a coin", true, false, false, 10, 3, 0, 3, 2, 1, false},
        {"endless, no conversion", true, false, false, 10, 0, 0, 0, 2, 1, false},
        {"minigame at step 3", false, true, false, 11, 3, 3, 5 + 7 + 5, 4, 0, false},
        {"minigame at step 1", false, true, false, 11, 3, 1, 5 + 5, 0, 0, false},
        {"minigame without a step", false, true, false, 11, 3, 0, 5, 0, 0, false},
        {"emergency rush", false, false, true, 50, 3, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetLevelState();
        // Set again for each case, because the normal case moves the player on to level 11.
        PlayerLevel(10);
        GameSetting::IsEndLess = c.endless;
        GameSetting::isMiniEndLess = c.minigame;
        GameSetting::isEmergencyRush = c.rush;
        GameSetting::_CoinCusFinish = c.earned;
        GameSetting::rewardGem = 2;
        GameSetting::collectedKey = 1;
        GameSetting::E_Ratio = 0.5f;
        GameSetting::isAddCoinGemMinigame = c.step;
        GameSetting::rewardCoinMinigameEndLess1 = 5;
        GameSetting::rewardCoinMinigameEndLess2 = 7;
        GameSetting::rewardGemMinigameEndLess = 4;
        GameSetting::keyData = "MiniPlays";
        config().tableGameConfig.Endlessconvertcoin = c.convert;
        // Cleared so that the rush case can expect exactly its own 50 coins.
        game::EventEmergencyRushManager::score = 0;
        game::EventEmergencyRushManager::JoinEvent(1);
        // Balances carry over from case to case, so the checks compare differences and not totals.
        const int coins = Coins(), gems = currency().CurrentGem(), keys = worldmap().TotalKeys();
        const int cards = worldmap().TotalCard();
        Driver();
        game::GameWinController* popup = OpenWin();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_AddCoin, c.coins);
        EXPECT_EQ(popup->_AddGem, c.gems);
        EXPECT_EQ(popup->_AddKey, c.keys);
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(currency().CurrentGem() - gems, c.gems);
        EXPECT_EQ(worldmap().TotalKeys() - keys, 1) << "keys count in every kind";
        EXPECT_EQ(worldmap().Level(), c.advances ? 11 : 10);
        EXPECT_EQ(worldmap().TotalCard() - cards, c.advances ? 1 : 0);
        if (c.rush) {
            EXPECT_EQ(game::EventEmergencyRushManager::score, 50) << "the level's coins go to the rush";
        }
        // The popup has to be gone before the next case opens its own, and the frame lets the
        // destruction take effect.
        engine::Destroy(popup->gameObject());
        Frame();
    }
    // The event was joined in the loop and is static, so its run is ended here and does not reach
    // other tests.
    game::EventEmergencyRushManager::ResetRun();
}

TEST_F(GameWinAccountingTest, NormalWinsPayTheStreakBonusAsItStoodBeforeTheWin) {
    // The bonus uses the streak from before the win. Wins 1 to 3 start from streaks of 0 to 2 and
    // pay the plain 100; win 4 starts from 3 and pays 110, and wins 5 and 6 add 10 more each.
    const int expected[] = {100, 100, 100, 110, 120, 130};
    for (int win = 1; win <= 6; ++win) {
        Win(100);
        EXPECT_EQ(lastCoins, expected[win - 1]) << "win " << win;
        EXPECT_EQ(currency().WinStreak(), win);
    }
}

// Driver() is left out on purpose. Coins, gems and keys are set as for a normal win, yet coins,
// keys, cards, level and the completed-level achievement stay as they were.
TEST_F(GameWinAccountingTest, WithoutALevelDriverTheWinNeitherPaysNorAdvances) {
    GameSetting::_CoinCusFinish = 100;
    GameSetting::rewardGem = 2;
    GameSetting::collectedKey = 1;
    const int coins = Coins(), cards = worldmap().TotalCard();
    game::GameWinController* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(worldmap().TotalKeys(), 0);
    EXPECT_EQ(worldmap().TotalCard(), cards);
    EXPECT_EQ(worldmap().Level(), 10);
    EXPECT_EQ(model().achievement.GetAchievementData(19).Score, 0) << "no level counted as completed";
    EXPECT_EQ(currency().TotalWinLevel(), 1) << "the win itself is still counted";
}

// One win with a known amount of everything. Each amount differs from its neighbours where it can
// (40 coins, 7 orders, a run of 12), so a value sent to the wrong achievement shows up.
TEST_F(GameWinAccountingTest, AWinFeedsAchievementsQuestsAndCounters) {
    GameSetting::_CoinCusFinish = 40;
    GameSetting::collectedKey = 2;
    GameSetting::countServedOrder = 7;
    const int gifts = GameSetting::streakWinMysteriousGift;
    // The nurse's run is taken from the driver object, unlike the other amounts, which are static.
    Driver()->maxMovingTime = 12;
    // A running season whose daily quests are open, with orders served and a level won drawn.
    const int unlock = GameSetting::LevelUnlock_SSP;
    // The player is at level 10, so an unlock level of 1 opens the season pass. The old value is
    // put back after the popup, as the setting is static.
    GameSetting::LevelUnlock_SSP = 1;
    const game::DateTime now = game::TimeUtils::GetStableServerTime();
    // Season 5 runs from a day before to a day after the stable server time, so the win falls
    // inside it. The intro is marked as shown for the same season number.
    model().iap.SetInt("IDSSP", 5);
    model().iap.SetString("SSP_timeStart",
                          game::DateTimeUtils::ToStringFormatExact(now - std::chrono::hours(24)));
    model().iap.SetString("SSP_time", game::DateTimeUtils::ToStringFormatExact(now + std::chrono::hours(24)));
    game::SeasonPassManager::ShowSeasonPass = true;
    model().seasonPass.SetShowIntro(5, 1);
    // The entries added under 1 and 2 are read back after the win: the first gains the 7 served
    // orders, the second the 1 won level.
    model().sspTask.AddListQuest(1, 11);
    model().sspTask.AddListQuest(2, 9);
    ASSERT_NE(OpenWin(), nullptr);
    GameSetting::LevelUnlock_SSP = unlock;
    auto score = [&](int id) { return model().achievement.GetAchievementData(id).Score; };
    EXPECT_EQ(score(6), 40) << "coins earned";
    EXPECT_EQ(score(10), 12) << "the nurse's longest run";
    EXPECT_EQ(score(18), 7) << "orders served";
    EXPECT_EQ(score(2), 2) << "keys of a normal level";
    EXPECT_EQ(score(16), 1) << "no patient lost";
    EXPECT_EQ(score(26), 0) << "not an endless level";
    EXPECT_EQ(model().sspTask.GetSSPTaskData(1)->Score, 7);
    EXPECT_EQ(model().sspTask.GetSSPTaskData(2)->Score, 1);
    EXPECT_EQ(currency().TotalWinLevel(), 1);
    EXPECT_EQ(currency().TotalLevelNormal(), 10) << "from level 10: nine before, this one";
    EXPECT_EQ(GameSetting::streakWinMysteriousGift, gifts + 1);
}

// Once the win's points land on the season pass's icon: at the last pass level the bar is full and
// reads "Completed"; below it the points count up over the next level's goal.
TEST_F(GameWinAccountingTest, TheSeasonPassShowsCompletedAtItsLastLevelElseTheNextLevelsProgress) {
    struct Case {
        int level;
        const char* text;  // empty: the score over the next row's points
        // Compared only when `text` is set. With an empty text the expected bar is worked out from
        // the real score, as score / 200.
        float bar;
    };
    for (const Case& c : {Case{2, "Completed", 1.f}, Case{0, "", 0.f}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        config().tableGameConfig.ControlStreakreward = 0;
        const int unlock = GameSetting::LevelUnlock_SSP;
        GameSetting::LevelUnlock_SSP = 1;
        const game::DateTime now = game::TimeUtils::GetStableServerTime();
        model().iap.SetInt("IDSSP", 5);
        model().iap.SetString("SSP_timeStart",
                              game::DateTimeUtils::ToStringFormatExact(now - std::chrono::hours(24)));
        model().iap.SetString("SSP_time",
                              game::DateTimeUtils::ToStringFormatExact(now + std::chrono::hours(24)));
        game::SeasonPassManager::ShowSeasonPass = true;
        model().seasonPass.SetShowIntro(5, 1);
        // Three rows with goals of 100, 200 and 300 points. Level 2 is the last row and so
        // complete, while level 0 is measured against the row after it, which gives the 200 in the
        // expected text.
        config().tableSSPReward.datas.assign(3, {});
        for (int i = 0; i < 3; ++i) config().tableSSPReward.datas[i].Point = 100 * (i + 1);
        config().tableSeasonPass.datas.assign(1, {});
        // Equal lower and upper points leave just one possible amount for the win.
        config().tableSeasonPass.datas[0].MinPoint = config().tableSeasonPass.datas[0].MaxPoint = 3;
        model().seasonPass.SetLevel(5, c.level);
        game::GameWinController* popup = OpenWin();
        ASSERT_NE(popup, nullptr);
        // The points are added to the bar during the popup's show, so the text is read only after
        // it has had time to run.
        Wait(5.f);
        GameSetting::LevelUnlock_SSP = unlock;
        ASSERT_TRUE(popup->txtProcessSSP && popup->progressBarSsp);
        const int score = model().seasonPass.GetSSPData(5)->Score;
        const std::string expected = *c.text ? c.text : std::to_string(score) + "/200";
        EXPECT_EQ(popup->txtProcessSSP->text(), expected);
        EXPECT_NEAR(popup->progressBarSsp->value(), *c.text ? c.bar : score / 200.f, 1e-4f);
        // The label counts from one. The finished level 2 reads "3", and level 0 reads "2", the
        // level now being filled.
        EXPECT_EQ(popup->txtLevelSSP->text(), std::to_string(c.level + (*c.text ? 1 : 2)));
    }
}

// Each hospital's last level from the hospital table reports that hospital; the levels beside it
// report nothing.
TEST_F(GameWinAccountingTest, TheHospitalsLastLevelsReportTheirHospital) {
    const std::vector<game::HospitalItemData>& rows = game::TableHospitals::Rows();
    ASSERT_EQ(rows.size(), 7u);
    std::vector<int> lasts;
    for (const game::HospitalItemData& row : rows) lasts.push_back(row.UnlockLevel + row.TotalLevel);
    EXPECT_EQ(lasts, (std::vector<int>{40, 80, 125, 170, 220, 270, 320})) << "the shipped hospital table";
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int level : {lasts[i] - 1, lasts[i], lasts[i] + 1}) {
            // The recorder keeps calls from earlier wins, so it is emptied to let the count of one
            // hold for this level alone.
            game::AnalyticsRecorder::Clear();
            // The report follows Num_Levels, the level just played; the player's level on the map
            // is not touched in this loop.
            GameSetting::Num_Levels = level;
            game::GameWinController* popup = OpenWin();
            ASSERT_NE(popup, nullptr);
            const auto calls = game::AnalyticsRecorder::CallsOf("TrackCompeteHos");
            if (level == lasts[i]) {
                ASSERT_EQ(calls.size(), 1u) << level;
                EXPECT_EQ(calls[0].args[0], "CompleteHos" + std::to_string(rows[i].ID));
            } else {
                EXPECT_TRUE(calls.empty()) << level;
            }
            engine::Destroy(popup->gameObject());
            Frame();
        }
}

// A win on a device login counts towards the sign-in invitation from the unlock level on; the ad
// line writes the segment's percent as the table has it.
TEST_F(GameWinAccountingTest, AWinCountsForTheSignInInvitationAndShowsTheSegmentPercent) {
    config().tableLevelUnlockFeature.Level_unlock_Facebook = 10;
    config().tableConfigBoxReward.GameWin.IndexIAA = 60;
    GameSetting::_typeUser = game::TYPE_USER::IAA;
    game::DataLoginUtils::SyncLoginType(0);
    const char* key = game::GameWinController::kCountLevelShowFaceBook;
    // The count starts above the unlock level: at level 10 the win adds nothing, at 11 it adds
    // one. Without a driver the win does not advance the player, so the level stays as set here.
    for (int level : {10, 11}) {
        SCOPED_TRACE(level);
        PlayerLevel(level);
        const int before = model().common.GetInt(key, 0);
        game::GameWinController* popup = OpenWin();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(model().common.GetInt(key, 0) - before, level > 10 ? 1 : 0);
        EXPECT_NE(popup->txtCoinAds->text().find("60%"), std::string::npos) << popup->txtCoinAds->text();
        engine::Destroy(popup->gameObject());
        Frame();
    }
}

TEST_F(GameWinAccountingTest, WinAnalyticsWriteBooleansAsTrueAndFalse) {
    // The rocket flag is reported under the name Using_DoubleSpeed, so a search for "rocket" in
    // the analytics finds nothing.
    GameSetting::isUsingRocket = true;
    // Differs from the player's level of 10, so the checks below can tell "Levels=9" from
    // "level=10".
    GameSetting::Num_Levels = 9;
    ASSERT_NE(OpenWin(), nullptr);
    const auto win = game::AnalyticsRecorder::CallsOf("TrackGameWin");
    ASSERT_EQ(win.size(), 1u);
    // Compares whole arguments, so "True" in another spelling such as "true" or "1" does not
    // match.
    auto has = [](const std::vector<std::string>& args, const std::string& arg) {
        return std::find(args.begin(), args.end(), arg) != args.end();
    };
    EXPECT_TRUE(has(win[0].args, "Using_DoubleSpeed=True"));
    EXPECT_TRUE(has(win[0].args, "Using_SupperMachine=False"));
    EXPECT_TRUE(has(win[0].args, "InfinityBoost1=False"));
    const auto complete = game::AnalyticsRecorder::CallsOf("CustomEventTracking");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].args[0], "LevelComplete");
    EXPECT_TRUE(has(complete[0].args, "Using_DoubleSpeed=True"));
    EXPECT_TRUE(has(complete[0].args, "Levels=9"));
    EXPECT_TRUE(has(complete[0].args, "TypeDatabase=" + GameSetting::TypeDatabase));
    EXPECT_TRUE(has(complete[0].args, "level=10")) << "the level as TrackGameWin added it";
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("UserDropDatabase").size(), 1u);
}

// The level's cleaned beds and served orders reach the welcome-back event's day-2 counters of kinds 2
// and 3; the win popup clears the level counters only after passing them on.
TEST_F(GameWinAccountingTest, AWinPassesTheLevelsCleanedBedsAndServedOrdersToTheWelcomeBackEvent) {
    Online(true);
    game::WelcomeBackController::ClaimRewardWelcomeBack();
    game::WelcomeBackController::GetTimeClose();
    const auto& days = config().tableItemWCB.datas;
    ASSERT_EQ(days.size(), 3u);
    // Puts the server time one second past the first day's length, so the win counts for day 2 and
    // not for day 1.
    game::TimeUtils::SyncServerTime(game::TimeUtils::GetStableServerTime() +
                                    std::chrono::seconds(days[0].Time + 1));
    Driver();
    auto* bed = engine::GameObject::Create("Bed")->AddComponent<game::DevicesBed>();
    for (int i = 0; i < 2; ++i) {
        // Set back before each call so that both passes clean a bed that is not ready, giving a
        // count of 2.
        bed->isReady_Bed = false;
        bed->CleanBlanket();
    }
    auto* queue = engine::GameObject::Create("Patients")->AddComponent<game::CusController>();
    for (int i = 0; i < 3; ++i) queue->CountServedOrder();
    ASSERT_NE(OpenWin(), nullptr);
    game::DataWelcomeBack& store = model().welcomeBack;
    EXPECT_EQ(store.PointTask1_D2(), 1) << "the won level";
    EXPECT_EQ(store.PointTask2_D2(), 2) << "cleaned beds";
    EXPECT_EQ(store.PointTask3_D2(), 3) << "served orders";
    // Cleared counters keep the next win from passing the same beds and orders on again.
    EXPECT_EQ(GameSetting::pointWcbTask2, 0);
    EXPECT_EQ(GameSetting::pointWcbTask3, 0);
}

}  // namespace
