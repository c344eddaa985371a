/*
 * Checks the rewarded ad in the win popup, the bonus paid on continue and the interstitial after a
 * win. The fixture starts each test online, with 100 coins earned and a level driver. A test then
 * opens the popup in one variant, steps its show up to the buttons, and plays the ad through
 * MaxController, which stands for the ad service and must be told whether an ad is ready,
 * completed or failed. Payment is checked as a change in the coin balance from just before the ad.
 */
#include <gtest/gtest.h>

#include "game/levelend/ItemLuckyGameWin.h"
#include "game/levelend/MoveLuckyGameWin.h"
#include "game/levelend/UIWarningNoAds.h"
#include "game/map/TableHospitals.h"
#include "tests/game/levelend/WinTestKit.h"

namespace {

using game::GameSetting;
using game::GameWinController;
using game::MaxController;

class GameWinAdsTest : public wintest::WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        Online(true);
        GameSetting::_CoinCusFinish = 100;
        Driver();
    }
    // The variant picks the ad's form: 0 is the plain ad and 1 the bar of multipliers from
    // ListBonusReward1. Both settings are written before the popup opens.
    GameWinController* OpenVariant(int variant) {
        config().tableGameConfig.ControlGameWin_ABTest = variant;
        config().tableGameConfig.ListBonusReward1 = {1.5f, 2.f, 3.f, 4.f, 5.f};
        GameWinController* popup = OpenWin();
        ShowToTheButtons(popup);
        return popup;
    }
    // The show stops at the streak item until its button is pressed.
    void ShowToTheButtons(GameWinController* popup) {
        Wait(3.f);
        ASSERT_FALSE(popup->Group(4)->activeSelf()) << "held by the streak item";
        ASSERT_TRUE(popup->Items[4]->activeSelf());
        popup->OnClickStepShowWin();
        Wait(3.f);
        ASSERT_TRUE(popup->Group(4)->activeSelf());
    }
    // Presses the ad, lets an ad be shown and completes it.
    void WatchAd(GameWinController* popup) {
        MaxController::SetRewardedAdReady(true);
        popup->OnClickBtnWatchAds();
        // The ad is shown some time after the press, so it can be completed only after this wait.
        // The shorter wait that follows lets the reward arrive.
        Wait(1.f);
        ASSERT_TRUE(MaxController::CompleteRewardedAd());
        Wait(0.3f);
    }
    // An empty handle counts as not interactable, so a missing button fails the check instead of
    // being dereferenced.
    static bool Interactable(const engine::Handle<engine::Button>& b) { return b && b->interactable(); }
};

TEST_F(GameWinAdsTest, TheWinAdIsOfferedBelowTheDailyCountAndAfterTheResetTime) {
    GameWinController* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->CanShowBtnWatchAds());
    popup->SaveAdsState();
    EXPECT_FALSE(popup->CanShowBtnWatchAds()) << "within the reset time";
    game::TimeUtils::SyncServerTime(wintest::At("2024/03/10 12:01:00"));
    EXPECT_TRUE(popup->CanShowBtnWatchAds());
    popup->SaveAdsState();
    // An hour after the second ad the reset time can't be the reason any more, so this refusal
    // comes from the daily count.
    game::TimeUtils::SyncServerTime(wintest::At("2024/03/10 13:00:00"));
    EXPECT_FALSE(popup->CanShowBtnWatchAds()) << "two a day";
    // Called before and after midnight, so that the second call meets a changed date.
    game::DataManager::GetInstance()->CheckResetNewDay();
    game::TimeUtils::SyncServerTime(wintest::At("2024/03/11 00:00:01"));
    game::DataManager::GetInstance()->CheckResetNewDay();
    EXPECT_TRUE(popup->CanShowBtnWatchAds()) << "a new day clears the count";
    GameSetting::_CoinCusFinish = 0;
    EXPECT_FALSE(popup->CanShowBtnWatchAds()) << "nothing earned, nothing to raise";
    GameSetting::_CoinCusFinish = 100;
    Online(false);
    EXPECT_FALSE(popup->CanShowBtnWatchAds());
}

TEST_F(GameWinAdsTest, ThePlainAdPaysTheSegmentShareAndTheBannerShowsWhatContinuePays) {
    // The ad adds half of the 100 coins, making 150. The upgrade is 10.9 percent of that, 16.35,
    // and pays 16; the banner must show the same rounded-down figure.
    GameSetting::MoreAdsCoinEarning = 10.9f;
    GameWinController* popup = OpenVariant(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->btnWatchAds->gameObject()->activeSelf());
    const int before = Coins();
    WatchAd(popup);
    EXPECT_EQ(Coins() - before, 50);
    EXPECT_EQ(popup->TotalCoinEarn, 150);
    EXPECT_TRUE(popup->watchedAds);
    EXPECT_FALSE(popup->btnWatchAds->gameObject()->activeSelf());
    EXPECT_EQ(popup->txtMoreAdsUpgrade->text(), "+16");
    popup->OnClickBtnContinue();
    EXPECT_EQ(Coins() - before, 50 + 16);
    // One watched ad uses up exactly one of the day's ads.
    EXPECT_EQ(model().common.GetInt(GameWinController::kAdsCountKey), 1);
}

TEST_F(GameWinAdsTest, TheLuckyAdPaysTheLastCellThePointerEnteredAndContinuesByItself) {
    GameSetting::MoreAdsCoinEarning = 10;
    GameWinController* popup = OpenVariant(1);
    ASSERT_NE(popup, nullptr);
    game::MoveLuckyGameWin* bar = popup->moveLuckyGameWin.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->weightedValues.size(), 5u);
    EXPECT_EQ(bar->weightedValues[2]->txtNumber->text(), "x3");
    // If the winning cell were looked up by id, this would point to cell 0 and the wrong cell
    // would stay visible.
    bar->weightedValues[3]->id = 0;  // a cell's id need not be its place in the bar
    // The pointer enters cells 1, 4 and 3, with multipliers 2, 5 and 4. The last entry counts and
    // not the highest, so the ad pays 100 * 4 = 400.
    for (int cell : {1, 4, 3})
        bar->OnTriggerEnter2D(bar->weightedValues[cell]->gameObject()->GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(popup->_AddCoinAds, 4.f);
    const int before = Coins();
    WatchAd(popup);
    int shown = 0;
    for (const auto& cell : bar->weightedValues) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(bar->weightedValues[3]->gameObject()->activeSelf());
    EXPECT_EQ(Coins() - before, 400);
    // Nothing presses continue in this test; the popup does it during this wait.
    Wait(1.2f);
    EXPECT_EQ(Coins() - before, 400 + 15) << "continued by itself, paying the bonus its banner showed";
    EXPECT_EQ(popup->txtMoreAdsUpgrade->text(), "+15");
}

TEST_F(GameWinAdsTest, ACellWithoutAConfiguredMultiplierShowsItsDefault) {
    config().tableGameConfig.ControlGameWin_ABTest = 2;
    // One multiplier for several cells: cell 0 takes the 1.5, and cell 1 has no entry and falls
    // back to its own valueDefault.
    config().tableGameConfig.ListBonusReward2 = {1.5f};
    GameWinController* popup = OpenWin();
    ShowToTheButtons(popup);
    ASSERT_NE(popup, nullptr);
    const auto& cells = popup->moveLuckyGameWin->weightedValues;
    EXPECT_EQ(cells[0]->txtNumber->text(), "x1.5");
    EXPECT_EQ(cells[1]->txtNumber->text(), "x" + cells[1]->valueDefault);
}

// No ad is made ready here, so the press leads to the notice. The popup must then drop its
// watching state, or the player would be stuck with locked buttons.
TEST_F(GameWinAdsTest, WithNoAdReadyTheNoticeShowsAndThePlayerCanContinue) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        GameWinController* popup = OpenVariant(variant);
        ASSERT_NE(popup, nullptr);
        popup->OnClickBtnWatchAds();
        Wait(1.f);
        ASSERT_NE(game::UIWarningNoAds::Instance(), nullptr);
        EXPECT_FALSE(popup->isWatchingAds);
        EXPECT_FALSE(popup->moveLuckyGameWin->checkDone) << "the bar keeps swinging";
        // Each variant has its own way out: the continue button for the plain ad, the no-thanks
        // button for the bar.
        const auto& leave = variant == 0 ? popup->btnContinue : popup->btnNothanks;
        EXPECT_TRUE(Interactable(leave));
        if (variant == 1) {
            EXPECT_TRUE(Interactable(popup->btnAdsReward));
        }
        game::UIWarningNoAds::Instance()->OnClickBtnClose();
        Frame();
        // Fires the button's click event and not a popup method, so the button's wiring is tested
        // too.
        leave->onClick.Emit();
        Wait(8.f);
        EXPECT_EQ(GameWinController::Instance(), nullptr) << "back on the map";
        // SetUp made a driver for the first variant only; after the return to the map the next win
        // needs a new one to pay.
        Driver();
    }
}

// The buttons are locked while the ad runs and must come back when it fails. The failed ad pays
// nothing and does not use up one of the day's ads.
TEST_F(GameWinAdsTest, AFailedLuckyAdGivesTheButtonsBack) {
    GameWinController* popup = OpenVariant(1);
    ASSERT_NE(popup, nullptr);
    const int before = Coins();
    MaxController::SetRewardedAdReady(true);
    popup->OnClickBtnWatchAds();
    Wait(1.f);
    EXPECT_FALSE(Interactable(popup->btnNothanks));
    ASSERT_TRUE(MaxController::FailRewardedAd());
    Frame();
    EXPECT_TRUE(Interactable(popup->btnNothanks));
    EXPECT_TRUE(Interactable(popup->btnAdsReward));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(model().common.GetInt(GameWinController::kAdsCountKey), 0);
}

TEST_F(GameWinAdsTest, ALevelPassedByAnAdPaysNoUpgradeBonus) {
    GameSetting::MoreAdsCoinEarning = 10;
    // Set before the popup opens. With it, continue pays nothing, although 10 percent of the coins
    // earned would otherwise be due.
    model().common.SetInt(game::GameController::kWatchAdsPassLeve, 1);
    GameWinController* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    const int before = Coins();
    popup->OnClickBtnContinue();
    EXPECT_EQ(Coins(), before);
}

TEST_F(GameWinAdsTest, NoInterstitialRightAfterAHospitalsLastLevel) {
    game::ConfigAdsInter::allowForTest = true;
    GameWinController* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    // The first level of each hospital after the first, from the hospital table, and levels beside them.
    const std::vector<game::HospitalItemData>& rows = game::TableHospitals::Rows();
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The player has already moved on when the interstitial is asked for. Standing on a
        // hospital's first level thus means the previous hospital's last level was just won, which
        // can't be so for the first hospital.
        const int first = rows[i].UnlockLevel + 1;
        for (int level : {first, first + 1}) {
            // Empties the request list, so the count below belongs to this one call.
            MaxController::Reset();
            PlayerLevel(level);
            popup->ShowAdsInter();
            const bool quiet = level == first && i > 0;
            EXPECT_EQ(MaxController::requests.size(), quiet ? 0u : 1u) << level;
        }
    }
    // The player still stands on a level that did ask for an ad in the loop, so only the watched
    // ad can explain the missing request.
    popup->watchedAds = true;
    MaxController::Reset();
    popup->ShowAdsInter();
    EXPECT_TRUE(MaxController::requests.empty()) << "not after a watched win ad";
}

}  // namespace
