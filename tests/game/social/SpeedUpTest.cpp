// The help-request speed-up: its price, the reset flag of an ad speed-up of coins, and the popup's two
// modes, its ad and its gems (taken only after the server's success), against the local REST server.
#include <gtest/gtest.h>

#include "game/core/GameConfigManager.h"
#include "game/popups/WarningController.h"
#include "game/services/MaxController.h"
#include "game/social/TableSocial.h"
#include "game/social/UISpeedUp.h"
#include "game/store/StoreController.h"
#include "tests/game/social/ChatTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// The fixture lays its own speed-up settings over the chat world: steps of 600 seconds at 5 gems
// each, and a threshold of 14400 seconds for coin ads. The base set-up has to run first. The ad
// controller is reset both before and after a test, so that an ad readiness set in one cannot
// reach the next.
class SpeedUp : public chattest::ChatWorld {
protected:
    void SetUp() override {
        ChatWorld::SetUp();
        MaxController::Reset();
        TableSocial& t = GameConfigManager::Instance()->tableSocial;
        t.SpeedUpCoinTimes = 600;
        t.SpeedUpCoinRate = 5;
        t.speedUpRequestTimeCoin = 14400;
    }
    void TearDown() override {
        MaxController::Reset();
        ChatWorld::TearDown();
    }
    UISpeedUp* Open(int type, int secondsLeft) {
        // The end is fixed before the popup opens, so the time spent opening already counts
        // against the wait. The callback below captures by value and thus does not depend on this
        // call's locals.
        const DateTime end = TimeUtils::GetStableServerTime() + std::chrono::seconds(secondsLeft);
        opener().InitUISpeedUp([=](PopWindowsBase* popup) {
            auto* s = dynamic_cast<UISpeedUp*>(popup);
            s->TYPE_SHOW = type;
            s->TimesUp = secondsLeft;
            s->SetUI(end);
        });
        Frame();
        return UISpeedUp::Instance();
    }
};

TEST_F(SpeedUp, PriceTable) {
    // The price is the wait divided by the step, times the rate, rounded up: 3000 / 600 * 5 is
    // exactly 25, and one second more gives 26. The lowest price is 1, even for a wait of 0.
    const std::pair<int, int> cases[] = {{3000, 25}, {3001, 26}, {1, 1}, {0, 1}, {600, 5}, {14400, 120}};
    for (auto [seconds, gems] : cases) EXPECT_EQ(UISpeedUp::CalculateSpeedUpCost(seconds), gems) << seconds;
    GameConfigManager::Instance()->tableSocial.SpeedUpCoinTimes = 0;  // no step: every price is 1
    for (int seconds : {1, 3000, 100000}) EXPECT_EQ(UISpeedUp::CalculateSpeedUpCost(seconds), 1) << seconds;
}

// The threshold itself still resets: 14400 passes and 14401 does not.
TEST_F(SpeedUp, CoinAdResetsUpToTheThreshold) {
    EXPECT_TRUE(UISpeedUp::CoinAdResets(14400));
    EXPECT_FALSE(UISpeedUp::CoinAdResets(14401));
    EXPECT_TRUE(UISpeedUp::CoinAdResets(0));
}

TEST_F(SpeedUp, LivesModeHidesGemsAndRunsNoTimer) {
    UISpeedUp* popup = Open(0, 100);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->location, "SpeedUpHeart");
    EXPECT_FALSE(popup->btnBuy->gameObject()->activeSelf());
    Wait(2);
    EXPECT_EQ(popup->curentTime, 0);
}

TEST_F(SpeedUp, CoinsPriceFollowsTheWaitAndClosesAtTheEnd) {
    UISpeedUp* popup = Open(1, 3002);  // the first tick, at once, finds 3001 whole seconds
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->location, "SpeedUpCoin");
    EXPECT_EQ(popup->txtBuy->text(), "26");
    // Within this time the wait drops from 3001 whole seconds to 3000 or just below. Both 3000 and
    // 2999 round up to 25, so the check does not hang on the exact tick.
    Wait(1.5f);
    EXPECT_EQ(popup->txtBuy->text(), "25");
    EXPECT_EQ(popup->geemNeedBuySpeedUp, 25);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "social_speedup", [] { Frame(); }, 1920, 1080)
                     .empty());
    UISpeedUp* shortOne = nullptr;
    popup->OnClickBtnClose();
    // The first popup needs time to go before the next one opens, as both are reached through the
    // same Instance().
    Wait(1);
    shortOne = Open(1, 2);
    ASSERT_NE(shortOne, nullptr);
    Wait(3);
    EXPECT_EQ(UISpeedUp::Instance(), nullptr) << "a wait that ran out closes the popup";
}

TEST_F(SpeedUp, TooFewGemsOpensTheGemStoreAndSendsNothing) {
    model().currency.CurrentGem(10);
    // 6600 / 600 * 5 makes 55, well above the 10 gems held.
    UISpeedUp* popup = Open(1, 6600);  // 55 gems
    popup->onClickBuy();
    Wait(1);
    EXPECT_EQ(model().currency.CurrentGem(), 10);
    EXPECT_NE(dynamic_cast<StoreController*>(Top()), nullptr);
}

TEST_F(SpeedUp, NoAdReadyWarns) {
    // The flag sits in the shared ad controller, not in the popup; TearDown clears it again.
    MaxController::SetRewardedAdReady(false);
    UISpeedUp* popup = Open(0, 100);
    popup->onClickWatch();
    Wait(1);
    auto* warning = dynamic_cast<WarningController*>(Top());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->_warningType, WarningController::WARNING_TYPE::NO_ADS_READY);
}

}  // namespace
}  // namespace game
