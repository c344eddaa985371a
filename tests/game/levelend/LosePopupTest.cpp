// The lose popup: what it pays and counts when it opens, which buttons it offers, the two passes and
// the way back.
#include <algorithm>

#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/levelend/LoseKit.h"

namespace {

using game::GameLoseController;
using game::GameSetting;
using losetest::EndPopupTest;

// The division drops the remainder: 20 / 3 gives 6 and 2 / 3 gives 0. A divisor of 0 yields 0
// coins instead of dividing.
TEST(ConsolationCoins, AreTheLevelsCoinsOverTheDivisorAndNoneForADivisorOfZero) {
    struct Case {
        int earned, divisor, expected;
    };
    for (const Case c : {Case{20, 3, 6}, Case{20, 0, 0}, Case{2, 3, 0}, Case{0, 3, 0}, Case{21, 3, 7}}) {
        SCOPED_TRACE(std::to_string(c.earned) + "/" + std::to_string(c.divisor));
        EXPECT_EQ(GameLoseController::ConsolationCoins(c.earned, c.divisor), c.expected);
    }
}

// With nothing recorded (0), a loss on level 7 raises both don't-give-up counters. A repeat of 7
// raises the first alone, while 9 after 7 raises the second alone and replaces the recorded level.
// The other two counters go up by one whatever the level.
TEST(LossCounters, SameLevelRaisesTheFirstCounterAnotherLevelTheSecondAndRecordsIt) {
    struct Case {
        const char* what;
        int recorded, level;
        int first, second, recordedAfter;
    };
    const Case cases[] = {
        {"first loss ever", 0, 7, 1, 1, 7},
        {"same level again", 7, 7, 1, 0, 7},
        {"another level", 7, 9, 0, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters are static and outlive a case, so they start from zero here; otherwise the
        // expected values of 0 and 1 would include the previous case's losses.
        GameSetting::LevelStreakLose = c.recorded;
        GameSetting::streakLoseDontGiveUp1 = GameSetting::streakLoseDontGiveUp2 = 0;
        GameSetting::streakLoseNeverGiveUp = GameSetting::streakLoseMysteriousGift = 0;
        GameLoseController::CountLossForOffers(c.level);
        EXPECT_EQ(GameSetting::streakLoseDontGiveUp1, c.first);
        EXPECT_EQ(GameSetting::streakLoseDontGiveUp2, c.second);
        EXPECT_EQ(GameSetting::LevelStreakLose, c.recordedAfter);
        EXPECT_EQ(GameSetting::streakLoseNeverGiveUp, 1);
        EXPECT_EQ(GameSetting::streakLoseMysteriousGift, 1);
    }
}

class LosePopupTest : public EndPopupTest {};

// The payment has two parts: 20 earned coins over the kit's divisor 3 give 6, and the upgrade
// bonus of 5.7 is cut to 5. Together they make the 11 in _AddCoin and in the purse.
TEST_F(LosePopupTest, OpeningPaysTheConsolationCoinsOnceWithTheUpgradeAdBonus) {
    const int before = Coins();
    GameSetting::MoreAdsCoinEarning = 5.7f;
    GameLoseController* lose = LoseLevel(20);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(Coins() - before, 6 + 5);
    EXPECT_EQ(lose->_AddCoin, 11);
    Wait(0.6f);
    // The two labels keep the parts separate: the consolation share here, the bonus with its plus
    // sign below.
    EXPECT_EQ(lose->txtCoin->text(), "6");
    EXPECT_EQ(lose->txtAddCoinWatchAdsUpgrade->text(), "+5");
    EXPECT_EQ(model().currency.TotalLoseLevel(), 1);
    EXPECT_EQ(GameSetting::streakLoseNeverGiveUp, 1);

    // Reopened after a failed ad pass: shown again, neither paid nor counted again.
    lose->OnHide(true);
    Frame();
    // The flag has to be set before the popup is opened again, because opening is what pays and
    // counts. The purse therefore stays at 11 above the start and the loss total at 1.
    GameLoseController::isReopenAfterAds = true;
    opener().InitUIGameLose();
    Frame();
    ASSERT_NE(GameLoseController::Instance(), nullptr);
    EXPECT_EQ(Coins() - before, 11);
    EXPECT_EQ(model().currency.TotalLoseLevel(), 1);
    EXPECT_EQ(GameSetting::streakLoseNeverGiveUp, 1);
}

// The two steps shown are normally the streak and the one before it, so 4 shows 3 and 4. They
// don't go below 1 and 2: streaks of 1 and 0 both show that pair. The streak and its claim mark
// are zeroed by the loss itself, so both are seeded before LoseLevel.
TEST_F(LosePopupTest, ALossEndsTheWinStreakAndShowsTheLostSteps) {
    config().tableGameConfig.ControlStreakreward = 1;
    config().tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
    struct Case {
        int streak;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{4, "3", "4"}, Case{1, "1", "2"}, Case{0, "1", "2"}}) {
        SCOPED_TRACE(c.streak);
        // Rebuilding the fixture gives the case a fresh world with no popup or counters left from
        // the previous one. SetUp switches ControlStreakreward off again, which is why the config
        // is written a second time after it.
        TearDown();
        SetUp();
        config().tableGameConfig.ControlStreakreward = 1;
        config().tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
        model().currency.WinStreak(c.streak);
        model().currency.IsCheckClaimWinStreakReward(1);
        GameLoseController* lose = LoseLevel();
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(lose->txtLoseStreak1->text(), c.first);
        EXPECT_EQ(lose->txtLoseStreak2->text(), c.second);
        EXPECT_EQ(lose->txtLoseStreak->text(), "0");
        EXPECT_EQ(model().currency.WinStreak(), 0);
        EXPECT_EQ(model().currency.IsCheckClaimWinStreakReward(), 0);
    }
}

TEST_F(LosePopupTest, ASkipChargeReplacesBothAdButtonsAndHidesTheSaveMePack) {
    struct Case {
        const char* what;
        int charges;
        bool adReady, internet;
        bool skip, pass, pack;
    };
    // The skip button needs a charge, an ad ready and internet together. A charge keeps the ad
    // pass and the pack hidden even when the skip button can't be shown. Without a charge the pack
    // shows with or without an ad, and the pass follows the ad.
    const Case cases[] = {
        {"charge, ad ready", 2, true, true, true, false, false},
        {"charge, no ad", 2, false, true, false, false, false},
        {"charge, offline", 2, true, false, false, false, false},
        {"no charge, ad ready", 0, true, true, false, true, true},
        {"no charge, no ad", 0, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        model().common.SetInt("SkipLoseCount", c.charges);
        model().common.SetInt("SkipLoseCountMax", 3);
        game::MaxController::SetRewardedAdReady(c.adReady);
        Internet(c.internet);
        GameLoseController* lose = LoseLevel();
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(lose->btnSkipLose->gameObject()->activeSelf(), c.skip);
        EXPECT_EQ(lose->btnWatchAds->gameObject()->activeSelf(), c.pass);
        EXPECT_EQ(lose->saveMePack->activeSelf(), c.pack);
        if (c.skip) {
            EXPECT_FALSE(lose->btnAdsCoin->gameObject()->activeSelf());
            // Charges left over the maximum, both seeded above.
            EXPECT_EQ(lose->txtNumSkipLose->text(), "2/3");
        }
    }
}

TEST_F(LosePopupTest, TheCoinAdNeedsTenCoinsItsDailyCountAndItsSpacing) {
    struct Case {
        const char* what;
        int earned;
        int watchedToday;
        bool justWatched;
        bool shown;
    };
    // The kit allows 3 ads a day (NumPlusAds) with a spacing of 60 (ResetTime). Each refused case
    // breaks one rule: 9 coins miss the minimum with no ad watched, 3 ads use up the day with 20
    // coins, and the last has used 1 of 3 but watched it just now.
    const Case cases[] = {
        {"plenty", 20, 0, false, true},
        {"nine coins", 9, 0, false, false},
        {"limit reached", 20, 3, false, false},
        {"one a minute", 20, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        model().common.SetInt(GameLoseController::kAdsCount, c.watchedToday);
        // The stored time is that of the ad just watched, taken from the server clock, not the
        // moment the next one is allowed.
        if (c.justWatched)
            model().common.SetString(
                GameLoseController::kAdsNextTime,
                game::DateTimeUtils::ToStringFormatExact(game::TimeUtils::GetStableServerTime()));
        GameLoseController* lose = LoseLevel(c.earned);
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(lose->CanShowBtnWatchAds(), c.shown);
    }
}

// The kit makes the player ORGANIC, whose share is 40. 33 / 3 pays 11 on opening; 40 % of that is
// 4.4, cut to 4, so _AddCoin ends at 11 + 4 = 15.
TEST_F(LosePopupTest, TheCoinAdAddsTheBonusShareAndCountsTheAd) {
    GameLoseController* lose = LoseLevel(33);  // 11 coins
    ASSERT_NE(lose, nullptr);
    // Read after the popup has opened, so the difference below holds the ad's bonus without the 11
    // already paid.
    const int before = Coins();
    game::MaxController::SetRewardedAdReady(true);
    lose->OnClickBtnWatchAds();
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    Frame();
    Frame();
    EXPECT_EQ(Coins() - before, 4);  // 40 % of 11
    EXPECT_EQ(lose->_AddCoin, 15);
    EXPECT_TRUE(lose->watchedAds);
    EXPECT_EQ(Common(GameLoseController::kAdsCount), 1);
    // The count of 1 is below the daily 3, so it isn't the limit that turns the button off here.
    EXPECT_FALSE(lose->CanShowBtnWatchAds());
}

// The kit resets MaxController and no ad is made ready afterwards. A charge alone doesn't pass the
// level: the skip press leaves it at 1, gives no life back, and the popup stays open with no ad
// requested.
TEST_F(LosePopupTest, WithNoAdReadyThePassesRefundNothingAndCallNothing) {
    model().common.SetInt("SkipLoseCount", 1);
    GameLoseController* lose = LoseLevel();
    ASSERT_NE(lose, nullptr);
    const int lives = Lives();
    lose->OnClickBtnWatchAdsPassLevel();
    lose->OnClickBtnSkipLose();
    lose->OnClickBtnWatchAdsPassLevel();
    Wait(0.2f);
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(Common("SkipLoseCount"), 1);
    EXPECT_EQ(GameLoseController::Instance(), lose);
    EXPECT_EQ(game::GameWinController::Instance(), nullptr);
    EXPECT_TRUE(game::MaxController::requests.empty());
}

// No ad is completed here: the skip needs one ready but pays with a charge, 2 down to 1. It also
// gives back a life.
TEST_F(LosePopupTest, ASkipClosesTheLosePopupBeforeTheWinOpens) {
    model().common.SetInt("SkipLoseCount", 2);
    game::MaxController::SetRewardedAdReady(true);
    GameLoseController* lose = LoseLevel();
    ASSERT_NE(lose, nullptr);
    const int lives = Lives();
    lose->OnClickBtnSkipLose();
    Frame();
    // The popups change over two frames: after the first the lose popup is gone, after the second
    // the win popup is there. Checking after both would not show the order.
    EXPECT_EQ(GameLoseController::Instance(), nullptr);
    Frame();
    EXPECT_NE(game::GameWinController::Instance(), nullptr);
    EXPECT_EQ(Lives(), lives + 1);
    EXPECT_EQ(Common("SkipLoseCount"), 1);
}

TEST_F(LosePopupTest, ThePassByAdHidesThePopupAndWinsOnlyWithTheAdWatched) {
    game::MaxController::SetRewardedAdReady(true);
    GameLoseController* lose = LoseLevel();
    ASSERT_NE(lose, nullptr);
    lose->OnClickBtnWatchAdsPassLevel();
    Frame();
    // The popup goes at the press, while the ad is still pending; the win follows once the ad is
    // completed.
    EXPECT_EQ(GameLoseController::Instance(), nullptr);
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    Frame();
    Frame();
    EXPECT_NE(game::GameWinController::Instance(), nullptr);
    EXPECT_EQ(Common("CountWatchAdsPassLeve"), 1);
}

TEST_F(LosePopupTest, ContinueBelowTheUpgradeLevelLeavesForTheMap) {
    // LoseLevel plays level 4, so raising the unlock level from the kit's 1 to 10 puts the player
    // below it. It must be set before the loss.
    config().tableLevelUnlockFeature.Level_unlock_Upgrade = 10;
    GameLoseController* lose = LoseLevel(0);
    ASSERT_NE(lose, nullptr);
    lose->OnClickBtnContinue();
    Wait(1.f);
    EXPECT_EQ(game::GameController::Instance(), nullptr);
    EXPECT_EQ(GameLoseController::Instance(), nullptr);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
}

TEST_F(LosePopupTest, TheMissingAmountAndTitleFollowTheGoalTypeOrTheBrokenCondition) {
    struct Case {
        const char* what;
        int type, condition;
        const char* title;
        const char* missing;  // null: hidden behind the condition text
    };
    // The goal is 100 in every case, and the missing amount is what the matching counter lacks:
    // 100 - 20 coins = 80, 100 - 3 served = 97, 100 - 1 smile = 99. A broken condition takes over
    // both the title and the place of the amount.
    const Case cases[] = {
        {"coins", 1, 0, "Level_Failed_Tille", "80"},
        {"patients", 2, 0, "Level_Failed_Tille_Cus", "97"},
        {"smiles keep the laid-out title", 3, 0, nullptr, "99"},
        {"patient left", 1, 1, "Level_Failed_Tille_Patient", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Mapping the terms to their own names lets the title be compared with the key that was
        // chosen.
        engine::LocalizationManager::AddTerms("English",
                                              {{"Level_Failed_Tille", "Level_Failed_Tille"},
                                               {"Level_Failed_Tille_Cus", "Level_Failed_Tille_Cus"},
                                               {"Level_Failed_Tille_Patient", "Level_Failed_Tille_Patient"}});
        // The level is set up by hand because LoseLevel fixes the goal type at 1 and one patient
        // in total.
        PlayerLevel(4);
        GameSetting::Cus = 4;  // one lost and three served: the patients ran out
        GameSetting::_CusOutOrder = 1;
        Level(0, c.type, 100);
        GameSetting::_CoinCusFinish = 20;
        GameSetting::_CusFinishOrder = 3;
        GameSetting::totalSmile = 1;
        GameSetting::Condition1 = c.condition;
        GameSetting::_CusOut = c.condition == 1;
        Wait(2.5f);
        GameLoseController* lose = GameLoseController::Instance();
        ASSERT_NE(lose, nullptr);
        // The smile goal sets no title, so the text from the layout has to remain.
        const std::string laidOut = "Level failed";
        EXPECT_EQ(lose->txtTille->text(), c.title ? c.title : laidOut);
        if (c.missing) {
            EXPECT_EQ(lose->txtcontent2->text(), c.missing);
        } else {
            EXPECT_TRUE(lose->txtContentCondition->gameObject()->activeSelf());
            EXPECT_FALSE(lose->txtcontent2->gameObject()->activeSelf());
        }
    }
}

// The broken conditions are reported as flags, whatever the count of patients lost.
TEST_F(LosePopupTest, TheLossReportWritesTheBrokenConditionsAsTrueOrFalse) {
    for (bool out : {true, false}) {
        SCOPED_TRACE(out);
        // Without clearing, the second round would also find the first round's report and the size
        // check of 1 would fail.
        game::AnalyticsRecorder::Clear();
        GameSetting::_CusOut = out;
        GameSetting::_CusTrash = !out;
        GameLoseController* lose = LoseLevel(20);  // one patient lost either way
        ASSERT_NE(lose, nullptr);
        const auto calls = game::AnalyticsRecorder::CallsOf("TrackGameLose");
        ASSERT_EQ(calls.size(), 1u);
        const std::vector<std::string>& args = calls[0].args;
        auto has = [&args](const std::string& pair) {
            return std::find(args.begin(), args.end(), pair) != args.end();
        };
        EXPECT_TRUE(has(std::string("Cus_Leave=") + (out ? "True" : "False")));
        // True here means that the condition was broken: the value follows _CusTrash, despite the
        // key's name.
        EXPECT_TRUE(has(std::string("NoTrash=") + (out ? "False" : "True")));
        // Comparing the full list of names, cut at the equals sign, catches a missing or extra
        // entry as well as a changed order.
        std::vector<std::string> keys;
        for (const std::string& arg : args) keys.push_back(arg.substr(0, arg.find('=')));
        EXPECT_EQ(keys, (std::vector<std::string>{
                            "Goal", "Target", "Cus_Leave", "NoTrash", "InfinityBoost1", "InfinityBoost2",
                            "InfinityBoost3", "InfinityBoost4", "Using_DoubleSpeed", "Using_SupperMachine",
                            "Using_DoubleEarning", "Using_DoctorSkill", "UsingNMC", "UsingNMT", "UsingChance",
                            "UsingPatience", "DifficultLevel"}))
            << "in the order the screen lists them";
        // This loop doesn't rebuild the fixture, so the popup and the driver are removed by hand,
        // with a frame after each, before the next LoseLevel starts another level.
        lose->OnHide(true);
        Frame();
        engine::Destroy(driver->gameObject());
        Frame();
    }
}

}  // namespace
