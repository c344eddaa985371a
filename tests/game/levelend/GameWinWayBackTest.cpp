/*
 * Drives the win popup from its Continue button back to the map and checks what is torn down,
 * reset and kept. WinWithKeys seeds the key total and the level's rewards before the popup opens,
 * lets the show play and presses Continue; the tests then wait and read singletons and static
 * settings. The keys decide the way out: a partly filled bar waits for a tap, a full one goes on
 * without it.
 */
#include <gtest/gtest.h>

#include "game/level/UIGameplay.h"
#include "tests/game/levelend/WinTestKit.h"

namespace {

using game::GameSetting;
using game::GameWinController;

class GameWinWayBackTest : public wintest::WinTest {
protected:
    // Both key numbers are set before OpenWin, since the popup works from them; the returned popup
    // may be gone after a longer wait.
    GameWinController* WinWithKeys(int keysBefore, int collected) {
        worldmap().TotalKeys(keysBefore);
        GameSetting::_CoinCusFinish = 30;
        GameSetting::rewardGem = 1;
        GameSetting::collectedKey = collected;
        Driver();
        GameWinController* popup = OpenWin();
        EXPECT_NE(popup, nullptr);
        Wait(3.5f);  // the show
        popup->OnClickBtnContinue();
        return popup;
    }
};

TEST_F(GameWinWayBackTest, ContinueTearsTheLevelDownAndGoesToTheMap) {
    engine::GameObject::Create("HUD")->AddComponent<game::UIGameplay>();
    WinWithKeys(0, 0);
    Wait(6.f);
    EXPECT_EQ(GameWinController::Instance(), nullptr) << "hidden, so destroyed";
    EXPECT_EQ(game::GameController::Instance(), nullptr);
    EXPECT_EQ(game::UIGameplay::Instance(), nullptr);
    EXPECT_EQ(GameSetting::rewardGem, 0);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_EQ(GameSetting::Num_Levels, 11);
}

TEST_F(GameWinWayBackTest, KeysBelowTheBoxGoalWaitForATap) {
    GameWinController* popup = WinWithKeys(0, 2);
    Wait(8.f);
    ASSERT_EQ(GameWinController::Instance(), popup) << "waits on the tap";
    EXPECT_EQ(popup->txtIndexKeyHeaderIN->text(), "2");
    EXPECT_EQ(popup->txtIndexKeyHeaderOUT->text(), "/3");
    EXPECT_TRUE(popup->grbgTxtTapToContinue->activeSelf());
    ASSERT_TRUE(popup->btnClose->gameObject()->activeSelf());
    Tap(popup->btnClose->gameObject());
    Wait(1.f);
    EXPECT_EQ(GameWinController::Instance(), nullptr);
    // The level's 2 keys have moved into the map's total: 0 + 2 = 2.
    EXPECT_EQ(GameSetting::collectedKey, 0);
    EXPECT_EQ(worldmap().TotalKeys(), 2);
}

// 2 + 1 = 3 reaches the goal that the test above reads as "/3".
TEST_F(GameWinWayBackTest, AFullKeyBarOpensTheBoxAndGoesOnWithoutATap) {
    GameWinController* popup = WinWithKeys(2, 1);
    Wait(2.2f);
    ASSERT_EQ(GameWinController::Instance(), popup);
    EXPECT_FALSE(popup->btnClose->gameObject()->activeSelf());
    Wait(6.f);
    EXPECT_EQ(GameWinController::Instance(), nullptr);
}

}  // namespace
