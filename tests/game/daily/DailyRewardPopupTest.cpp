// The daily gift popups: the free gift and the ad gifts after it, the count against the day's limit in
// both variants, the happiness tasks a gift feeds, and the warning when no ad is ready.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/daily/DailyRewardController.h"
#include "game/daily/DailyRewardManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Plays the gift popups as a player would: Open picks the variant in the config and shows it,
// OnClickBtnWatch presses its button, and Wait runs the frames in which ads, grants and follow-up
// popups happen. Gifts past the free one need an ad that the test finishes through MaxController.
// Results are read from the player's coins and gems, from DailyRewardManager's count for the day
// and from the popup's own texts. Both variants share the DailyRewardPopup base, so most steps are
// written once for either.
class DailyRewardPopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        DataManager::GetInstance()->GetDataWorldmap(1).Level(10);
        auto& box = config().tableConfigBoxReward.AdsMap;
        box.LevelUnlock = 6;
        box.Free = 1;
        box.Num = 3;
        GameSetting::TotalBuyIAP(1.99f);  // a payer: 1 + 3 gifts a day
        // The three free rows are alike and the single ad row pays gems, so a free gift gives 100
        // coins and an ad gift 5 gems whichever row is drawn.
        config().tableRewardConfig.AdsMap = {
            {"", 100, 0, 0}, {"", 100, 0, 0}, {"", 100, 0, 0}, {"", 0, 5, 0}};
        GameSetting::Open_Event_Happines = 1;
        GameSetting::LevelUnlock_Event_Happines = 1;
    }
    DataModel& model() { return *DataManager::GetDataModel(); }
    GameConfigManager& config() { return *GameConfigManager::Instance(); }
    int Coins() { return DataManager::GetInstance()->GetWorldmapCoin(1); }
    int Gems() { return model().currency.CurrentGem(); }
    // Returns null if the popup didn't open, so callers assert before using it. The cast gives
    // both branches of the conditional the common base type.
    DailyRewardPopup* Open(int variant) {
        config().tableGameConfigABTest.Control_ABTest_DailyReward = variant;
        opener().InitUIDailyReward();
        Frame();
        return variant ? static_cast<DailyRewardPopup*>(DailyRewardNewVerController::Instance())
                       : DailyRewardController::Instance();
    }
    // Reads the first variant's instance, so it may be called only while that popup is open.
    std::string Count() { return DailyRewardController::Instance()->txtCount->text(); }
    // Slot 3 running "watch an ad" and slot 2 running "take a daily gift".
    void RunHappinessTasks() {
        model().happiness.SaveHappinessState({3, 6, 0, 5, HappinessTaskState::Doing});
        model().happiness.SaveHappinessState({2, 2, 0, 5, HappinessTaskState::Doing});
    }
    void CloseRewardPopup() {
        // The check comes first because Top() would otherwise be the gift popup itself, and the
        // press would close that instead.
        if (opener().IsActivePopup(UIConstants::UIIAPReward)) Top()->OnClickBtnClose();
        Wait(1.f);
    }
};

TEST_F(DailyRewardPopupTest, TheFreeGiftComesFirstThenAdGiftsUpToTheLimit) {
    DailyRewardPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Count(), "0/4");
    EXPECT_TRUE(DailyRewardController::Instance()->groupFree->activeSelf());
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "daily_gift", [] { Frame(); }, 1920, 1080)
                     .empty());
    // Balances are taken just before the press and compared as differences, so the starting purse
    // doesn't matter.
    const int coins = Coins();
    popup->OnClickBtnWatch();
    Wait(0.3f);
    EXPECT_EQ(Coins(), coins + 100) << "the very first gift is row 0, without an ad";
    EXPECT_EQ(DailyRewardManager::CurrentTimes(), 1);
    EXPECT_EQ(Count(), "1/4");
    EXPECT_TRUE(DailyRewardController::Instance()->groupWatch->activeSelf());
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIIAPReward));
    CloseRewardPopup();

    for (int gift = 2; gift <= 4; ++gift) {
        SCOPED_TRACE(gift);
        // Set again on each pass, so no gift depends on the state the previous ad left behind.
        MaxController::SetRewardedAdReady(true);
        const int gems = Gems();
        ASSERT_TRUE(popup->btnWatch->interactable());
        popup->OnClickBtnWatch();
        // The ad must have started before it can be completed; CompleteRewardedAd returns false
        // when none is running.
        Wait(0.5f);
        ASSERT_TRUE(MaxController::CompleteRewardedAd());
        Wait(0.3f);
        EXPECT_EQ(Gems(), gems + 5);
        CloseRewardPopup();
    }
    EXPECT_EQ(Count(), "4/4");
    EXPECT_FALSE(popup->btnWatch->interactable()) << "a fifth gift is impossible";
    // Only three ads were played, for gifts 2 to 4; the fourth event comes from the free gift,
    // which this variant reports as well.
    EXPECT_EQ(AnalyticsRecorder::CallsOf("TrackAdsRewardComplete").size(), 4u);
}

TEST_F(DailyRewardPopupTest, TheSecondVariantAlsoRefusesAGiftPastTheLimit) {
    // Uses up the limit of 1 + 3 before the popup opens. An ad is ready, so only the limit can be
    // what refuses the press.
    DailyRewardManager::CurrentTimes(4);
    MaxController::SetRewardedAdReady(true);
    DailyRewardPopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    const int gems = Gems();
    popup->OnClickBtnWatch();
    Wait(0.5f);
    EXPECT_FALSE(MaxController::CompleteRewardedAd()) << "no ad was started";
    // Longer than this variant's two-second delay, so a late grant would still be caught.
    Wait(3.f);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(DailyRewardManager::CurrentTimes(), 4);
}

TEST_F(DailyRewardPopupTest, TheSecondVariantShowsItsRewardTwoSecondsAfterTheGrant) {
    DailyRewardPopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    const int coins = Coins();
    popup->OnClickBtnWatch();
    // The coins are already there at 0.3 s while the reward popup is not; the further 2 s below
    // bring the time to 2.3 s, past the delay.
    Wait(0.3f);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(opener().IsActivePopup(UIConstants::UIIAPReward));
    Wait(2.f);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIIAPReward));
}

TEST_F(DailyRewardPopupTest, TheFreeGiftCountsAsAWatchedAdInTheFirstVariantOnly) {
    struct Case {
        int variant;
        int wantAdTask;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 0}}) {
        SCOPED_TRACE(c.variant);
        // Back to no gifts taken, so that each variant's press is the free gift and not an ad
        // gift.
        DailyRewardManager::CurrentTimes(0);
        // Saving both slots again puts their scores back to 0; without it the second variant would
        // start from the first one's progress.
        RunHappinessTasks();
        DailyRewardPopup* popup = Open(c.variant);
        ASSERT_NE(popup, nullptr);
        popup->OnClickBtnWatch();
        // Covers the second variant's two-second delay, so CloseRewardPopup finds the reward popup
        // and it can't appear later over the next case.
        Wait(2.5f);
        EXPECT_EQ(model().happiness.GetHappinessTaskData(3).Score, c.wantAdTask);
        EXPECT_EQ(model().happiness.GetHappinessTaskData(2).Score, 1) << "a daily gift, both variants";
        CloseRewardPopup();
        popup->OnClickBtnClose();
        Wait(1.f);
    }
}

TEST_F(DailyRewardPopupTest, WithNoAdReadyTheButtonWarnsAndNothingIsGranted) {
    // One gift taken means the free one is gone, so the press needs an ad.
    DailyRewardManager::CurrentTimes(1);
    MaxController::SetRewardedAdReady(false);
    DailyRewardPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    const int gems = Gems();
    popup->OnClickBtnWatch();
    Wait(0.5f);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIWarning));
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(DailyRewardManager::CurrentTimes(), 1);
}

TEST_F(DailyRewardPopupTest, TheCountdownEndsAtTheEndOfTheDay) {
    DateTime evening;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat("2026/12/28 23:59:57", evening));
    TimeUtils::SyncServerTime(evening);
    ASSERT_TRUE(DailyRewardManager::CanShowButton()) << "the map's button arms the window";
    DailyRewardPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    // The expected text is built with the same formatter from the same countdown, so the check
    // doesn't depend on the display format.
    EXPECT_EQ(popup->txtTimeCountdown->text(),
              GameUtils::GetTimeStringUIMap(DailyRewardManager::GetTimeCountDown()));
    EXPECT_GE(DailyRewardManager::GetTimeCountDown(), 1);
    DateTime end;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat("2026/12/28 23:59:59", end));
    // Jumps straight to the closing second instead of playing the time out; the wait after it
    // gives the open popup just over a second to redraw its countdown.
    TimeUtils::SyncServerTime(end);
    Wait(1.1f);
    EXPECT_EQ(popup->txtTimeCountdown->text(), I18nExtension::GetTextI18n(DailyRewardPopup::kEndedTerm));
    EXPECT_FALSE(DailyRewardManager::CanShowButton());
}

}  // namespace
}  // namespace game
