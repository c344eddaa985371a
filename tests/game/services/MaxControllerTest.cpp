/*
 * Drives MaxController through the life of an ad: a test marks one ready, shows it, then completes
 * or fails it, and checks what the close callback hears. That state is static, so the fixture
 * resets it before and after each test; otherwise a ready flag or the request log would leak into
 * the next one.
 */
#include <gtest/gtest.h>

#include "game/services/MaxController.h"

namespace {

using game::MaxController;

class MaxControllerTest : public ::testing::Test {
protected:
    void SetUp() override { MaxController::Reset(); }
    void TearDown() override { MaxController::Reset(); }

    bool Show() {
        return MaxController::ShowRewardedAd("P", "L", [this](bool earned) { closes.push_back(earned); });
    }
    std::vector<bool> closes;
};

TEST_F(MaxControllerTest, WithNoAdReadyTheShowFailsAtOnceAndNeverCallsBack) {
    EXPECT_FALSE(MaxController::IsRewardedAdReady());
    EXPECT_FALSE(Show());
    EXPECT_FALSE(MaxController::IsRewardedAdShowing());
    EXPECT_FALSE(MaxController::CompleteRewardedAd());
    EXPECT_TRUE(closes.empty());
    EXPECT_FALSE(MaxController::ShowInterstitial("GameWin"));
    EXPECT_EQ(MaxController::interstitialsShown, 0);
    // Refused shows are logged too, in call order, with "P" and "L" joined into AdsReward_P_L.
    EXPECT_EQ(MaxController::requests, (std::vector<std::string>{"AdsReward_P_L", "AdsInter_GameWin"}));
}

TEST_F(MaxControllerTest, AScriptedAdIsShownOnceAndClosesAsTheTestSays) {
    for (bool earned : {true, false}) {
        closes.clear();
        MaxController::SetRewardedAdReady(true);
        ASSERT_TRUE(Show());
        EXPECT_FALSE(MaxController::IsRewardedAdReady()) << "a shown ad is used up";
        EXPECT_TRUE(closes.empty()) << "the close comes later";
        // The close result comes from which call ends the ad, so both endings return true.
        EXPECT_TRUE(earned ? MaxController::CompleteRewardedAd() : MaxController::FailRewardedAd());
        EXPECT_EQ(closes, std::vector<bool>{earned});
        EXPECT_FALSE(MaxController::CompleteRewardedAd()) << "closed once only";
        EXPECT_FALSE(Show());
    }
}

TEST_F(MaxControllerTest, AScriptedInterstitialIsShownOnce) {
    MaxController::SetInterstitialReady(true);
    EXPECT_TRUE(MaxController::ShowInterstitial("GameWin"));
    EXPECT_FALSE(MaxController::ShowInterstitial("GameWin"));
    EXPECT_EQ(MaxController::interstitialsShown, 1);
}

}  // namespace
