// The pull-pin result popups: the first win's grants and keys (once), a replay that grants nothing and
// leaves at its first claim, the multiplier bar, the watch-ad reward and a claim before the needle
// reached a cell, and the lose popup's Skip.
#include <string>

#include "engine/io/Prefs.h"
#include "engine/net/Reachability.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/popups/WarningController.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/upgrade/GameData.h"
#include "tests/game/minigames/PullPinTestKit.h"

namespace pullpintest {
namespace {

using game::GameSetting;
using game::UIGameWinPullPin;

// Fixture for the win popup. It puts the ad, the network override and the bar's switch back to a
// known state, because those live outside the scene and would carry over to other tests. The
// switch is reset before the base TearDown runs, and the minigame id 9 is what the
// "LevelMiniGame9" key is later checked against.
class PullPinWinTest : public PullPinTest {
protected:
    void SetUp() override {
        PullPinTest::SetUp();
        game::MaxController::SetRewardedAdReady(false);
        GameSetting::IDLevelMiniGame = 9;
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
    }
    void TearDown() override {
        engine::Reachability::SetOverride(std::nullopt);
        ABTest(0);
        game::MaxController::SetRewardedAdReady(false);
        PullPinTest::TearDown();
    }
    static void ABTest(int value) {
        game::GameConfigManager::Instance()->tableGameConfig.ControlMiniGame_ABTest = value;
    }
    static int Coins() { return game::DataManager::GetInstance()->GetWorldmapCoin(GameSetting::IDWorldMap); }
    static int Gems() { return game::DataManager::GetDataModel()->currency.CurrentGem(); }
    static int Progress() { return game::DataManager::GetDataModel()->currency.TotalLevelMiniGamePullPin(); }
    UIGameWinPullPin* OpenWin(bool frame = true) {
        Enter({1, 0, 1});
        // The balances are taken before the popup opens, because opening it already grants the
        // base reward. Taken afterwards, the difference would be 0. With frame set to false the
        // popup is returned before its needle has moved.
        coins = Coins(), gems = Gems();
        opener().InitUIGameWinMiniGamePullPin();
        if (frame) Frame();
        return UIGameWinPullPin::Instance();
    }
    int coins = 0, gems = 0;
};

TEST_F(PullPinWinTest, AFirstWinGrantsTheBaseOnceMarksTheLevelAndLeavesAfterItsClaim) {
    UIGameWinPullPin* win = OpenWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Coins() - coins, 300);
    EXPECT_EQ(Gems() - gems, 3);
    EXPECT_EQ(Progress(), 2);
    EXPECT_TRUE(game::SelectMiniGameController::HasKey("LevelMiniGame9"));
    EXPECT_EQ(engine::Prefs::GetInt("SkipMiniLevel" + std::to_string(game::GameData::OnGetLevel())), 1);
    // The grant is tied to opening, so a repeated opening is the case that could pay twice. Coins
    // must stay at 300 above the start and the progress at 2.
    opener().InitUIGameWinMiniGamePullPin();  // a second copy removes itself and grants nothing
    Frame();
    EXPECT_EQ(Coins() - coins, 300);
    EXPECT_EQ(Progress(), 2);
    Wait(1.5f);
    ASSERT_TRUE(win->btnClaim->gameObject()->activeInHierarchy()) << "the plain layout";
    EXPECT_FALSE(win->BarShown());
    Tap(win->btnClaim->gameObject());
    // The tap does not leave at once on a first win: the host still exists here and is gone 2.5 s
    // later. A replay differs in this, as its first claim leaves straight away.
    EXPECT_NE(game::PullPinGameController::Instance(), nullptr) << "the claim steps run first";
    Wait(2.5f);
    EXPECT_EQ(game::PullPinGameController::Instance(), nullptr);
    EXPECT_EQ(UIGameWinPullPin::Instance(), nullptr);
    EXPECT_EQ(game::UIPullPinGamePlay::Instance(), nullptr);
    EXPECT_EQ(Coins() - coins, 300) << "the plain claim adds nothing";
}

TEST_F(PullPinWinTest, AReplayGrantsNothingAndLeavesAtItsFirstClaim) {
    GameSetting::isCompleted = true;
    GameSetting::RewardNum = {0, 0};
    // The bar is switched on so that its absence below is due to the replay. With the switch at 0
    // it would be hidden in any case and the check would prove nothing.
    ABTest(1);
    UIGameWinPullPin* win = OpenWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Progress(), 1);
    Wait(1.5f);
    EXPECT_FALSE(win->BarShown()) << "no bar on a replay";
    Tap(win->btnClaim->gameObject());
    EXPECT_EQ(game::PullPinGameController::Instance(), nullptr);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(PullPinWinTest, TheBarAndTheAdPayTheMultipleOnceAndAClaimBeforeAnyCellPaysTheBase) {
    struct Case {
        const char* name;
        bool ad, online, needleOff;
        int coins, gems;
    };
    const Case cases[] = {
        {"claim at x2", false, true, false, 600, 6},
        {"ad earned at x2, then the claim", true, true, false, 600, 6},
        {"ad offline: a warning, then the claim", true, false, false, 600, 6},
        {"claim before the needle entered a cell", false, true, true, 300, 3},  // at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ABTest(1);
        // All five cells hold 2, so the result does not depend on where the needle stands: 300
        // coins become 600 and 3 gems become 6. Before the needle has entered a cell no multiple
        // applies, and the base of 300 and 3 remains.
        GameSetting::ListBonusReward = {2, 2, 2, 2, 2};
        game::MaxController::SetRewardedAdReady(c.ad);
        engine::Reachability::SetOverride(c.online);
        UIGameWinPullPin* win = OpenWin(!c.needleOff);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(win->BarShown());
        if (c.needleOff) {
            win->OnClaim();  // the claim's handler, before any frame of the needle
        } else {
            Wait(1.5f);
        }
        if (c.ad) {
            ASSERT_TRUE(win->btnWatchAds->gameObject()->activeInHierarchy());
            Tap(win->btnWatchAds->gameObject());
            // Completing the ad succeeds just when online. Offline the coins stay at the base of
            // 300, a warning opens and has to be closed, and the claim that follows still raises
            // the total to 600.
            EXPECT_EQ(game::MaxController::CompleteRewardedAd(), c.online);
            Frame();
            EXPECT_EQ(Coins() - coins, c.online ? c.coins : 300) << "the ad pays the bar's amount";
            EXPECT_EQ(game::WarningController::Instance() != nullptr, !c.online);
            if (game::WarningController* warning = game::WarningController::Instance()) {
                Wait(0.6f);
                warning->OnClickBtnClose();
                Wait(0.6f);
            }
        }
        // After an earned ad this claim must add nothing: the coins already stand at 600 and stay
        // there. Without an ad it is the step that pays the multiple.
        if (!c.needleOff) Tap(win->btnClaim2->gameObject());
        Wait(0.1f);
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Gems() - gems, c.gems);
        Wait(3);
        EXPECT_EQ(game::PullPinGameController::Instance(), nullptr);
        // Compared again once the popup has closed and the host is gone, so a payment made late in
        // the closing steps would show up here.
        EXPECT_EQ(Coins() - coins, c.coins) << "paid once";
    }
}

TEST_F(PullPinTest, SkipOnTheLosePopupLeavesForTheMapWithoutTheHud) {
    Enter({1, 0, 1});
    ASSERT_TRUE(UntilPlay());
    Host().LoadGameLoseFloor();
    Wait(1.1f);
    game::UIGameLosePullPin* lose = game::UIGameLosePullPin::Instance();
    ASSERT_NE(lose, nullptr);
    Wait(0.6f);
    Tap(lose->btnSkip->gameObject());
    // Checked directly after the tap with no wait in between: the HUD, the popup and the minigame
    // state must all be gone by the time the tap returns.
    EXPECT_EQ(game::UIPullPinGamePlay::Instance(), nullptr);
    EXPECT_EQ(game::UIGameLosePullPin::Instance(), nullptr);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
}

}  // namespace
}  // namespace pullpintest
