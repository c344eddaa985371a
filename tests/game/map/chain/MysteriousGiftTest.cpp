// The mysterious gift: its three occasions with their gates and limits, declines and gifts counted by
// occasion, and the chain's callback handed to the reward popup when the ad is watched.
#include "engine/net/Reachability.h"
#include "game/core/GameSetting.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MysteriousGiftController.h"
#include "game/popups/UIConstants.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::GameSetting;
using Gift = game::MysteriousGiftController;

// Fixture with a known set of limits for the three occasions. Much of the gift's state is static
// and outlives a test, so SetUp puts back the run mark, the win and lose flags and both streaks
// before anything is asked.
class MysteriousGiftTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        game::MaxController::Reset();
        Gift::isShowOpenGame = 0;
        Gift::adsGameWin = Gift::adsGameLose = false;
        GameSetting::streakWinMysteriousGift = GameSetting::streakLoseMysteriousGift = 0;
        auto& boxes = config().tableConfigBoxReward;
        // Open game is switched on from level 1 with at most 3 gifts in a lifetime. A win gift
        // needs 3 wins and is limited to 2 a day; a lose gift needs 2 losses and is limited to 1 a
        // day. The player's level 10 below is above all three unlock levels.
        boxes.MySteryOpenGame = Box(1, 1, 3);
        boxes.MysteryWin = Box(3, 4, 2);
        boxes.MysteryLose = Box(2, 4, 1);
        // With a single row in the table the draw has only one outcome: 100 coins, 5 gems and 2
        // boosters.
        config().tableRewardConfig.Mystery = {game::ConfigRewardData{"", 100, 5, 2}};
        model().GetDataWorldmap(1).Level(10);
        watcher = engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        engine::Reachability::SetOverride(std::nullopt);
    }
    void TearDown() override {
        game::MaxController::Reset();
        PopupTest::TearDown();
    }
    static game::ConfigBoxRewardData Box(int condition, int levelUnlock, int num) {
        game::ConfigBoxRewardData box;
        box.Condition = condition;
        box.LevelUnlock = levelUnlock;
        box.Num = num;
        return box;
    }
    static game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    static game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    // The default of -1 tells a counter that was never stored from one stored as 0.
    static int Common(const char* key) { return model().common.GetInt(key, -1); }

    // The gift as the chain opens it, counting how often its hide callback runs.
    Gift* Open() {
        // The cast gives null when another popup or none is on top, so callers assert the result
        // before using it.
        opener().InitUIMysteriousGift(nullptr, {}, nullptr, [this] { ++chainCalls; });
        Frame();
        return dynamic_cast<Gift*>(Top());
    }

    int chainCalls = 0;
    game::SkeletonIRVExample* watcher = nullptr;
};

TEST_F(MysteriousGiftTest, TheOpenGameOccasionFiresOncePerRunAndWithinItsLifetimeLimit) {
    EXPECT_TRUE(Gift::CanAutoShowPopup());
    EXPECT_EQ(Gift::isShowOpenGame, 1);
    EXPECT_FALSE(Gift::adsGameWin || Gift::adsGameLose);
    EXPECT_FALSE(Gift::CanAutoShowPopup()) << "once per run";

    struct Case {
        const char* what;
        int condition, levelUnlock, received;
    };
    // Each case fails exactly one gate: condition 0, unlock level 11 against the player's 10, and
    // 3 gifts received out of 3.
    for (const Case& c : {Case{"switched off", 0, 1, 0}, Case{"below its level", 1, 11, 0},
                          Case{"its lifetime count reached", 1, 1, 3}}) {
        SCOPED_TRACE(c.what);
        // Cleared so that the once-per-run mark cannot be the cause of the refusal. It must still
        // be 0 afterwards: a refused occasion is not spent and may fire later in the same run.
        Gift::isShowOpenGame = 0;
        config().tableConfigBoxReward.MySteryOpenGame = Box(c.condition, c.levelUnlock, 3);
        model().common.SetInt(Gift::kOpenGameCount, c.received);
        EXPECT_FALSE(Gift::CanAutoShowPopup());
        EXPECT_EQ(Gift::isShowOpenGame, 0);
    }
}

TEST_F(MysteriousGiftTest, WinsAndLossesCountAcrossEachOtherAndEachOccasionResetsOnlyItsOwn) {
    Gift::isShowOpenGame = 1;  // spent this run: the other occasions are still asked
    GameSetting::streakWinMysteriousGift = 2;
    GameSetting::streakLoseMysteriousGift = 1;
    // Two wins against the needed 3 and one loss against the needed 2: neither count suffices, and
    // the two are not added together.
    EXPECT_FALSE(Gift::CanAutoShowPopup());
    GameSetting::streakWinMysteriousGift = 3;
    EXPECT_TRUE(Gift::CanAutoShowPopup());
    EXPECT_TRUE(Gift::adsGameWin);
    EXPECT_EQ(GameSetting::streakWinMysteriousGift, 0);
    EXPECT_EQ(GameSetting::streakLoseMysteriousGift, 1) << "a win leaves the losses counted";
    // No popup is opened in this test, so nothing clears the flag and it has to be done by hand.
    Gift::adsGameWin = false;
    GameSetting::streakLoseMysteriousGift = 2;
    EXPECT_TRUE(Gift::CanAutoShowPopup());
    EXPECT_TRUE(Gift::adsGameLose);
    EXPECT_EQ(GameSetting::streakLoseMysteriousGift, 0);
}

TEST_F(MysteriousGiftTest, TheDailyLimitsStopTheWinAndLoseOccasionsUntilTheReset) {
    Gift::isShowOpenGame = 1;
    // Both daily counts stand at their limits, 2 for wins and 1 for losses. The lifetime count of
    // 2 is still below 3, but the run mark set above already keeps the open-game occasion out.
    model().common.SetInt(Gift::kWinCount, 2);
    model().common.SetInt(Gift::kLoseCount, 1);
    model().common.SetInt(Gift::kOpenGameCount, 2);
    GameSetting::streakWinMysteriousGift = 5;
    GameSetting::streakLoseMysteriousGift = 5;
    EXPECT_FALSE(Gift::CanAutoShowPopup());
    EXPECT_EQ(GameSetting::streakWinMysteriousGift, 5) << "a refused occasion keeps its count";
    Gift::ResetData();
    EXPECT_EQ(Common(Gift::kOpenGameCount), 2) << "the lifetime count survives the day";
    EXPECT_EQ(Common(Gift::kWinCount), 0);
    EXPECT_TRUE(Gift::CanAutoShowPopup());
    // Both streaks stand at 5, past their conditions of 3 and 2, so reaching a condition is enough
    // and an exact match is not needed. The win occasion is the one taken.
    EXPECT_TRUE(Gift::adsGameWin);
}

TEST_F(MysteriousGiftTest, ReadingAMissingCounterStoresZero) {
    EXPECT_FALSE(model().common.HasKey(Gift::kOpenGameCount));
    // The result does not matter here; asking is what writes the missing counter.
    Gift::CanAutoShowPopup();
    EXPECT_EQ(Common(Gift::kOpenGameCount), 0);
}

TEST_F(MysteriousGiftTest, ClosingCountsADeclineOfItsOccasionAndGoesOnWithTheChain) {
    struct Case {
        bool win, lose;
        const char* key;
    };
    for (const Case& c : {Case{true, false, Gift::kDeclineWin}, Case{false, true, Gift::kDeclineLose},
                          Case{false, false, Gift::kDeclineOpenGame}}) {
        SCOPED_TRACE(c.key);
        chainCalls = 0;
        Gift* gift = Open();
        ASSERT_NE(gift, nullptr);
        // The flags are set only after the popup is open, so the occasion is read when it closes.
        // With neither flag set the decline goes to the open-game counter.
        Gift::adsGameWin = c.win;
        Gift::adsGameLose = c.lose;
        gift->OnClickBtnOutside();
        EXPECT_EQ(chainCalls, 0) << "a tap outside does nothing";
        gift->OnClickBtnClose();
        Frame();
        // Each case has a key of its own, so the count is 1 every time although the counters are
        // not cleared between cases.
        EXPECT_EQ(Common(c.key), 1);
        EXPECT_EQ(chainCalls, 1);
        EXPECT_FALSE(Gift::adsGameWin || Gift::adsGameLose) << "cleared when the popup goes";
    }
}

TEST_F(MysteriousGiftTest, AWatchedAdGrantsTheDrawnRowAndTheChainGoesOnAfterTheRewardPopup) {
    // The balances are taken before the gift, since the grant is checked as a difference.
    const int coins = model().GetDataWorldmap(1).CurrentCoin(), gems = model().currency.CurrentGem();
    Gift* gift = Open();
    ASSERT_NE(gift, nullptr);
    Gift::adsGameLose = true;
    game::MaxController::SetRewardedAdReady(true);
    gift->OnClickBtnWatch();
    // The click only requests the ad; completing it here is what triggers the grant.
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    Frame();
    Frame();
    EXPECT_EQ(Common(Gift::kLoseCount), 1);
    EXPECT_EQ(Common(Gift::kDeclineLose), -1) << "a gift is no decline";
    EXPECT_EQ(model().GetDataWorldmap(1).CurrentCoin() - coins, 100);
    EXPECT_EQ(model().currency.CurrentGem() - gems, 5);
    // Which boosters are granted is left open, so the three kinds are added up and only the sum is
    // checked.
    const int boosts = model().currency.Boost_Freeze() + model().currency.Boost_Rocket() +
                       model().currency.Boost_RobotService();
    EXPECT_EQ(boosts, 2);
    EXPECT_EQ(chainCalls, 0) << "the gift hid without running the chain";
    game::IAPRewardController* reward = game::IAPRewardController::Instance();
    ASSERT_NE(reward, nullptr);
    // The callback given to the gift has moved on to the reward popup, so closing that one resumes
    // the chain, and does so once. Had the gift run it too, the queue would go on beneath the
    // reward popup.
    reward->OnHide(true);
    Frame();
    EXPECT_EQ(chainCalls, 1);
}

TEST_F(MysteriousGiftTest, WithoutInternetOrAnAdNothingIsGrantedOrCounted) {
    Gift* gift = Open();
    ASSERT_NE(gift, nullptr);
    // Offline is tested before the ad is even asked for: a warning appears and no request is
    // recorded.
    engine::Reachability::SetOverride(false);
    gift->OnClickBtnWatch();
    EXPECT_TRUE(opener().IsActivePopup(game::UIConstants::UIWarning));
    EXPECT_TRUE(game::MaxController::requests.empty());
    engine::Reachability::SetOverride(std::nullopt);
    gift->OnClickBtnWatch();  // no ad ready
    Frame();
    // Neither flag is set, so a gift would have been counted as open-game. The -1 shows that the
    // counter was never written.
    EXPECT_EQ(Common(Gift::kOpenGameCount), -1);
    EXPECT_EQ(chainCalls, 0);
}

TEST_F(MysteriousGiftTest, InTheArrivalQueueTheRewardPopupHandsTheQueueOnAfterAWatchedAd) {
    GameSetting::Open_Ads_AutoShow_MySyster = 1;
    int next = 0;
    // The row is built with its next step and run at once, without a queue around it. The
    // open-game occasion is free after SetUp, so the gift is due.
    game::AutoPopupSteps::CanAutoShowMysteriousGift([&] { ++next; })();
    Frame();
    auto* gift = dynamic_cast<Gift*>(Top());
    ASSERT_NE(gift, nullptr);
    game::MaxController::SetRewardedAdReady(true);
    gift->OnClickBtnWatch();
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    Frame();
    Frame();
    EXPECT_EQ(next, 0) << "the queue waits for the reward popup";
    game::IAPRewardController* reward = game::IAPRewardController::Instance();
    ASSERT_NE(reward, nullptr);
    reward->OnHide(true);
    Frame();
    EXPECT_EQ(next, 1);

    // Switched off, the gift's own test is not asked, so its occasion is kept.
    GameSetting::Open_Ads_AutoShow_MySyster = 0;
    // The occasion is made available again, so it would be spent if the gift's own test were
    // asked. That it stays 0 proves that the switch is read first.
    Gift::isShowOpenGame = 0;
    game::AutoPopupSteps::CanAutoShowMysteriousGift([&] { ++next; })();
    EXPECT_EQ(next, 2);
    EXPECT_EQ(Gift::isShowOpenGame, 0);
    GameSetting::Open_Ads_AutoShow_MySyster = 0;
}

}  // namespace
