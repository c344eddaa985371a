// The more-gems popup: gems by player type for an ad, staying up while more ads are allowed, and the
// button released when an ad is not shown or not earned.
#include "engine/templates/Template.h"
#include "game/store/AdsFreeManager.h"
#include "game/store/IAPRewardController.h"
#include "game/store/UIWantMoreGem.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"

namespace {

using game::AdsFreeManager;
using game::UIWantMoreGem;

// Drives the popup as a player would: open it, play an ad to its end, close the reward popup, then
// read the gem balance. The three reward amounts differ (9, 5 and 3), so the balance alone tells
// which one was paid. All these settings are statics of AdsFreeManager and must be in place before
// Open.
class WantMoreGemTest : public storescreens::StoreScreensTest {
public:
    void SetUp() override {
        StoreScreensTest::SetUp();
        AdsFreeManager::typeGem = static_cast<int>(game::REWARD_TYPE::GEM);
        AdsFreeManager::RewardGemIAP = 9;
        AdsFreeManager::RewardGemIAA = 5;
        AdsFreeManager::RewardGemOganic = 3;
        AdsFreeManager::LvUnlockGem = 1;
        AdsFreeManager::limitAdsGem = 3;
    }
    void TearDown() override {
        // Statics outlive the fixture, so the ad limit and the unlock level go back to 0 for the
        // tests that follow. The reward amounts stay as they are; the next SetUp writes them
        // again.
        AdsFreeManager::limitAdsGem = AdsFreeManager::LvUnlockGem = 0;
        StoreScreensTest::TearDown();
    }
    UIWantMoreGem* Open() {
        // The opener hands over the base type, so the cast picks out this popup before SetData
        // fills it.
        opener().OpenPopupWindows(UIWantMoreGem::kPath, [](game::PopWindowsBase* popup) {
            if (auto* more = dynamic_cast<UIWantMoreGem*>(popup)) more->SetData();
        });
        Frame();
        return UIWantMoreGem::Instance();
    }
    // Plays one ad to its earned end and closes the reward popup if there is one. A failed
    // ASSERT_TRUE in here leaves only this helper, so the calling test still goes on.
    void WatchOne(UIWantMoreGem* popup) {
        game::MaxController::SetRewardedAdReady(true);
        popup->OnClickBtnWatchAds();
        ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
        Wait(0.2f);
        if (game::IAPRewardController* reward = game::IAPRewardController::Instance()) reward->OnHide(true);
        Frame();
    }
};

TEST_F(WantMoreGemTest, EachAdPaysByPlayerTypeAndTheLastAllowedOneClosesThePopup) {
    struct Case {
        game::TYPE_USER type;
        int gems;
    };
    // The forced value 7 expects 3, the RewardGemOganic amount, so a type with no rule of its own
    // must still be paid.
    for (const Case c : {Case{game::TYPE_USER::IAA, 5}, Case{game::TYPE_USER::IAP, 9},
                         Case{static_cast<game::TYPE_USER>(7), 3}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Restarts the fixture by hand for each case, because the ad count is expected to begin
        // again at 1. The calls stay paired with the framework's own SetUp before the body and
        // TearDown after it.
        TearDown();
        SetUp();
        game::GameSetting::_typeUser = c.type;
        Gems(0);
        UIWantMoreGem* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->location, "ADS_FREE_GEM");
        for (int ad = 1; ad <= 3; ++ad) {
            SCOPED_TRACE(ad);
            game::MaxController::SetRewardedAdReady(true);
            popup->OnClickBtnWatchAds();
            ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
            game::MaxController::SetRewardedAdReady(true);  // another ad is always ready
            Wait(0.2f);
            // The balance adds up over the ads: for IAP it reads 9, 18, then 27.
            EXPECT_EQ(Gems(), ad * c.gems);
            EXPECT_NE(game::IAPRewardController::Instance(), nullptr);
            EXPECT_EQ(model().common.GetInt(AdsFreeManager::kCountAdsFreeGem, 0), ad);
            // With limitAdsGem at 3 the popup is present after ads 1 and 2 and gone after ad 3.
            // Another ad was made ready just before, so the limit closes it and not a lack of ads.
            EXPECT_EQ(UIWantMoreGem::Instance() != nullptr, ad < 3);
            if (game::IAPRewardController* reward = game::IAPRewardController::Instance())
                reward->OnHide(true);
            Frame();
        }
    }
}

TEST_F(WantMoreGemTest, AnAdNotShownOrNotEarnedReleasesTheButton) {
    Gems(0);
    UIWantMoreGem* popup = Open();
    popup->OnClickBtnWatchAds();  // none ready
    EXPECT_FALSE(popup->isClickAds);
    game::MaxController::SetRewardedAdReady(true);
    popup->OnClickBtnWatchAds();
    ASSERT_TRUE(game::MaxController::FailRewardedAd());
    EXPECT_FALSE(popup->isClickAds);
    WatchOne(popup);
    // Only the last of the three attempts was earned, so the balance is a single payment of 3.
    EXPECT_EQ(Gems(), AdsFreeManager::RewardGemOganic);
}

// Uses no fixture, so it sets the limit and resets the ad state itself. An ad is made ready first,
// so that a missing ad cannot be the reason for the refusal.
TEST(AdsFreeManagerTest, WithoutAMoreGemRowTheOfferNeverShows) {
    AdsFreeManager::limitAdsGem = 0;
    game::MaxController::SetRewardedAdReady(true);
    EXPECT_FALSE(AdsFreeManager::CanshowAdsFreeGem());
    game::MaxController::Reset();
}

}  // namespace
