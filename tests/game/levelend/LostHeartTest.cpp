// The out-of-lives popup: its countdown on the device's local clock, full lives, a life for gems, and
// lives for an ad with the daily count and the spacing between ads.
#include "game/core/GameUtils.h"
#include "game/levelend/LostHeartController.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/levelend/LoseKit.h"

namespace {

using game::DateTime;
using game::DateTimeUtils;
using game::HeartController;
using game::LostHeartController;
using namespace std::chrono_literals;

// Two times run side by side here: Wait advances the game's frames, while the local clock stands
// still until a test changes `now`. Countdown values can therefore be compared exactly.
class LostHeartTest : public losetest::EndPopupTest {
public:
    void SetUp() override {
        EndPopupTest::SetUp();
        DateTimeUtils::TryParseExactFormat("2026/03/10 12:00:00", now);
        // The clock reads the fixture's member at each call, so a later change to `now` takes
        // effect without installing it again.
        HeartController::SetLocalClock([this] { return now; });
        auto& cfg = config().tableGameConfig;
        cfg.HeartPrice = 20;
        cfg.HeartAdsReward = 2;
        cfg.HeartAdsQuantity = 2;
        cfg.HeartAdsTime = 600;
        engine::LocalizationManager::AddTerms("English",
                                              {{"Heart_egained", "next in {[0]}"}, {"Heart_full", "full"}});
    }
    // Below full lives the recovery starts at `now`, which leaves the whole period to run when the
    // popup opens. With full lives no start is written.
    LostHeartController* Open(int lives) {
        model().currency.CurrentHeart(lives);
        if (lives < kMaxHeart)
            model().currency.SetString(HeartController::kKeyTimeHeart,
                                       DateTimeUtils::ToStringFormatExact(now));
        opener().InitUILostHeart();
        Frame();
        return LostHeartController::Instance();
    }
    // Builds the text the "Heart_egained" term gives once the time replaces its placeholder, so
    // the two wordings must stay alike.
    static std::string Countdown(int seconds) {
        return "next in " + game::GameUtils::GetTimeStringUIMap(seconds);
    }
    // An empty handle counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }

    DateTime now{};
};

TEST_F(LostHeartTest, TheCountdownFollowsTheLocalClockAndReadsTheNextPeriodWhenItEnds) {
    LostHeartController* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtTimeCountdown->text(), Countdown(kRestore));
    EXPECT_EQ(popup->txtPriceGem->text(), "20");
    EXPECT_EQ(popup->txtHeartQuantity->text(), "2");
    now += 100s;
    // Slightly more than a second, so that the ticker runs and picks up the moved clock.
    Wait(1.05f);
    EXPECT_EQ(popup->txtTimeCountdown->text(), Countdown(kRestore - 100));

    // The period ends: the next tick forgets its start, the one after reads the new period's start.
    now += std::chrono::seconds(kRestore - 100);
    model().currency.SetString(HeartController::kKeyTimeHeart, DateTimeUtils::ToStringFormatExact(now));
    Wait(1.05f);
    EXPECT_FALSE(popup->parsedRecoverTime);
    Wait(1.05f);
    EXPECT_TRUE(popup->parsedRecoverTime);
    EXPECT_EQ(popup->txtTimeCountdown->text(), Countdown(kRestore));
}

TEST_F(LostHeartTest, FullLivesShowOkInsteadOfBuyingAndStopTheTicker) {
    LostHeartController* popup = Open(kMaxHeart);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtTimeCountdown->text(), "full");
    EXPECT_FALSE(Shown(popup->groupBuy));
    EXPECT_FALSE(Shown(popup->groupWatchAds));
    EXPECT_TRUE(Shown(popup->groupOK));
    EXPECT_FALSE(popup->IsTicking());
}

// At a price of 20, 25 gems buy one life and leave 5. The second try can't be paid from those 5,
// so lives and gems stay as they are and the store opens.
TEST_F(LostHeartTest, ALifeForGemsWhenAffordableElseTheSmallStore) {
    model().currency.CurrentGem(25);
    LostHeartController* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    popup->OnClickBtnBuy();
    Frame();
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(model().currency.CurrentGem(), 5);
    EXPECT_EQ(LostHeartController::Instance(), nullptr);

    // The purchase closed the first popup, so a new one is opened; Open writes the lives again,
    // here the 2 already reached.
    popup = Open(2);
    ASSERT_NE(popup, nullptr);
    popup->OnClickBtnBuy();
    Frame();
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(model().currency.CurrentGem(), 5);
    EXPECT_TRUE(opener().IsActivePopup(game::UIConstants::UIStoreSmall));
}

// With a spacing of 600 seconds, 599 is too early and 601 is enough. Two ads reach the daily
// quantity of 2, so even an hour's wait doesn't help. The stored time is that of the last ad,
// despite the key's name.
TEST_F(LostHeartTest, AdsAreLimitedPerDayAndSpacedOnTheServerClock) {
    model().currency.CurrentHeart(1);
    EXPECT_TRUE(LostHeartController::CanWatchAds());
    auto watchedAt = [this](DateTime when, int count) {
        model().common.SetInt(LostHeartController::kHeartAdsCount, count);
        model().common.SetString(LostHeartController::kHeartAdsNextTime,
                                 DateTimeUtils::ToStringFormatExact(when));
    };
    // The spacing runs on the server clock, so the times are built from it and not from the
    // fixture's `now`.
    const DateTime server = game::TimeUtils::GetStableServerTime();
    watchedAt(server - 599s, 1);
    EXPECT_FALSE(LostHeartController::CanWatchAds());
    watchedAt(server - 601s, 1);
    EXPECT_TRUE(LostHeartController::CanWatchAds());
    watchedAt(server - 3600s, 2);
    EXPECT_FALSE(LostHeartController::CanWatchAds());
    // "0" isn't a date in the stored format; with the count back at 0 it must not block the ad.
    model().common.SetString(LostHeartController::kHeartAdsNextTime, "0");  // as the daily reset writes it
    model().common.SetInt(LostHeartController::kHeartAdsCount, 0);
    EXPECT_TRUE(LostHeartController::CanWatchAds());
}

TEST_F(LostHeartTest, AWatchedAdGivesItsLivesCountsItAndHidesTheAdGroup) {
    LostHeartController* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Shown(popup->groupWatchAds));
    popup->OnClickBtnWatchAds();  // no ad ready: nothing comes back
    EXPECT_EQ(Lives(), 1);
    game::MaxController::SetRewardedAdReady(true);
    popup->OnClickBtnWatchAds();
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    // The reward is checked two frames after the ad completes: 1 life + HeartAdsReward 2 = 3.
    Frame();
    Frame();
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Common(LostHeartController::kHeartAdsCount), 1);
    EXPECT_FALSE(Shown(popup->groupWatchAds));
    EXPECT_EQ(LostHeartController::Instance(), popup);  // stays open on the map
    // A fresh update decides the groups anew. The count of 1 is still below 2, so the spacing
    // alone keeps the ad group hidden.
    popup->UpdateUI();
    EXPECT_FALSE(Shown(popup->groupWatchAds));  // the spacing has not passed
}

}  // namespace
