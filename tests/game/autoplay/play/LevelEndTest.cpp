// The end of a level of hospital 1 as a player meets it, from the map by taps: a hint panel that is
// still up as the level is won, the panel's own close, the level reward table's coins of the chosen
// difficulty, lives spent by retrying that come back on their clock, and the win streak's Play.
#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/LoopPlayer.h"
#include "game/level/ClearBedController.h"
#include "game/level/GameController.h"
#include "game/level/SellectLevel.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/LostHeartController.h"
#include "game/levelend/WinStreakController.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace play {
namespace {

using game::AutoPlayer;
using game::GameSetting;
using game::LoopPlayer;

class LevelEnd : public HospitalOneLevel {
protected:
    void SetUp() override {
        HospitalOneLevel::SetUp();
        // Past level 1's tutorial, whose cover would take the taps these tests make.
        game::TutorialManage::SetTutorial("GamePlay11", 1);
    }
    void TearDown() override {
        game::HeartController::SetLocalClock(nullptr);
        HospitalOneLevel::TearDown();
    }
    static game::DataWorldmap& World() { return game::DataManager::GetInstance()->GetDataWorldmap(1); }
    static int Coins() { return World().CurrentCoin(); }
    static game::GameController& Driver() { return *game::GameController::Instance(); }
    static game::GameConfigManager& Config() { return *game::GameConfigManager::Instance(); }

    // Autoplays the running level until `done` holds; whether it did within `seconds`.
    template <class F>
    static bool AutoPlayUntil(float seconds, F done) {
        AutoPlayer player;
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            player.Step();
            Frame();
        }
        return done();
    }
    // Taps through whatever the loop shows (popups, the level) until `done` holds.
    template <class F>
    static bool LoopUntil(float seconds, F done, bool playFromMap = true) {
        LoopPlayer loop;
        loop.playFromMap = playFromMap;
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            loop.Step();
            Frame();
        }
        return done();
    }
    static game::WinStreakController* Streak() {
        game::UIController* opener = game::UIController::Instance();
        if (!opener) return nullptr;
        for (const auto& entry : opener->lstPopupShow)
            if (engine::GameObject* object = entry.Get())
                if (auto* popup = object->GetComponent<game::WinStreakController>()) return popup;
        return nullptr;
    }
    static void TapButton(engine::Button* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(LoopPlayer::TapUi(button->gameObject()));
        Frame();
    }
};

// The timed level 5 runs its clock out with the goal reached while a hint panel that opened a second
// before is still up: the win popup pays and the level advances, in the level's view.
TEST_F(LevelEnd, AHintOpenAsTheLevelIsWonLeavesTheWinToTheWinPopup) {
    EnterLevel(5);
    ASSERT_EQ(GameSetting::Mode, 1);
    ASSERT_TRUE(AutoPlayUntil(200, [] { return Driver()._TimePlay <= 1.f; }));
    ASSERT_GE(game::GameController::ScoreOfGoalType(), game::GameController::GoalInForce())
        << "the autoplayer is winning level 5";
    const int level = World().Level();
    const int coins = Coins();
    Driver().Unfinished();  // the nurse sent to a machine with nothing ready
    ASSERT_TRUE(game::ClearBedController::Instance());

    ASSERT_TRUE(RunUntil(15, [] { return game::GameWinController::Instance() != nullptr; }))
        << "the level left for the map without its win popup";
    RunFor(3);
    EXPECT_FALSE(game::ClearBedController::Instance());
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::GAMEPLAY);
    EXPECT_EQ(World().Level(), level + 1);
    game::GameWinController* win = game::GameWinController::Instance();
    ASSERT_TRUE(win);
    EXPECT_GT(win->TotalCoinEarn, 0);
    EXPECT_EQ(Coins() - coins, win->TotalCoinEarn);
    RunFor(5);
    EXPECT_TRUE(game::GameWinController::Instance()) << "the win popup stays until the player leaves it";
}

// Each hint shows its own element with its own text; a tap beside the panel closes it like its own
// close, and the next impossible move shows the next hint.
TEST_F(LevelEnd, EachHintShowsItsOwnPanelAndATapBesideItLetsTheNextOneShow) {
    EnterLevel(1);
    std::string previous;
    for (int hint : {3, 4, 6}) {
        SCOPED_TRACE(hint);
        if (hint == 3) Driver().NotTray();
        if (hint == 4) Driver().Unfinished();
        if (hint == 6) Driver().NotDoctor();
        game::ClearBedController* panel = game::ClearBedController::Instance();
        ASSERT_TRUE(panel);
        RunFor(0.6f);  // buttons wake after the show
        ASSERT_EQ(panel->objNotification.size(), game::ClearBedController::kTerms.size());
        for (int i = 0; i < static_cast<int>(panel->objNotification.size()); ++i)
            EXPECT_EQ(panel->objNotification[i]->activeSelf(), i == hint) << "element " << i;
        engine::GameObject* label = panel->objNotification[hint]->FindDeep("txtContent");
        ASSERT_TRUE(label);
        const std::string shown = label->GetComponent<engine::Text>()->text();
        EXPECT_FALSE(shown.empty());
        EXPECT_NE(shown, game::ClearBedController::kTerms[hint]) << "the term has no English text";
        EXPECT_NE(shown, previous);
        previous = shown;

        ASSERT_TRUE(LoopPlayer::TapUi(panel->btnOutside->gameObject(), 0.05f, 0.05f));
        RunFor(0.1f);
        EXPECT_FALSE(game::ClearBedController::Instance());
        EXPECT_FALSE(Driver().isCheck);
        EXPECT_TRUE(game::GameController::IsRunning()) << "a hint neither pauses nor ends the level";
    }
}

// Difficulty 3 chosen in the level popup and won pays the third row's coins on top of what the level
// earned, and the win popup shows what is paid. Level 34 is one the autoplayer wins at difficulty 3.
TEST_F(LevelEnd, DifficultyThreeWonPaysItsTableCoins) {
    Config().tableGameConfig.ControlUpgrade_ABTest = 0;
    // No one-purchase popup on the arrival: the seeded level below is the one the autoplayer wins.
    Config().tableGameConfig.ControlOnePurchaseOnly = 0;
    const int level = 34;
    ASSERT_GE(level, Config().tableLevelUnlockFeature.Level_unlock_Difficutl_3);
    SetPlayerLevel(level);
    SetHospital(1);
    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Frame();
    Frame();
    ASSERT_TRUE(LoopPlayer::PassArrival([] { Frame(); }));
    TapButton(game::MapButtonController::Instance()->btnPlay.Get());
    game::SellectLevel* popup = game::SellectLevel::Instance();
    ASSERT_TRUE(popup);
    RunFor(1.4f);
    // Before the difficulty tutorial is done the popup first shows each difficulty's rewards.
    if (engine::GameObject* info = popup->InforReward.Get(); info && info->activeInHierarchy()) {
        ASSERT_TRUE(LoopPlayer::TapUi(info, 0.05f, 0.05f));
        Frame();
    }
    TapButton(popup->btnD3.Get());
    ASSERT_EQ(popup->Difficult, 3);
    ASSERT_TRUE(LoopUntil(20, [] { return game::GameController::IsRunning(); }));
    int tableCoins = 0;
    for (const game::GameRewardItem& r : Config().tableRewardLevel.datas.at(2).Rewards)
        if (r.type == static_cast<int>(game::REWARD_TYPE::COIN)) tableCoins += r.quantity;
    ASSERT_GT(tableCoins, 0);
    EXPECT_EQ(GameSetting::rewardCoin, tableCoins);

    const int coins = Coins();
    ASSERT_TRUE(AutoPlayUntil(300, [] { return game::GameWinController::Instance() != nullptr; }));
    game::GameWinController* win = game::GameWinController::Instance();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->_AddCoin, GameSetting::_CoinCusFinish + tableCoins);
    EXPECT_EQ(Coins() - coins, win->_AddCoin);
    const std::string paid = std::to_string(win->_AddCoin);
    // From level 8 the streak item shows first; its tap goes on to the rewards.
    engine::Button* onward = LoopPlayer::ButtonField(win, "btnContinueWinStreak");
    ASSERT_TRUE(RunUntil(10, [&] { return LoopPlayer::Usable(onward); }));
    TapButton(onward);
    EXPECT_TRUE(RunUntil(15, [&] { return win->txtCoin->text() == paid; }))
        << "the popup counts to " << win->txtCoin->text();
}

// Five levels lost and retried from the lose popup spend every life; the out-of-lives popup opens,
// and one restore period later a life is back, the level never left for the map.
TEST_F(LevelEnd, LivesSpentByRetryingComeBackAfterTheRestorePeriod) {
    game::DateTime now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    game::HeartController::SetLocalClock([&now] { return now; });
    EnterLevel(5);  // timed, and no rescue before level 7: an idle level is lost
    const int lives = game::HeartController::GetMaxHeart();
    ASSERT_EQ(game::HeartController::GetCurrentHeart(), lives);
    for (int loss = 1; loss <= lives; ++loss) {
        SCOPED_TRACE(loss);
        ASSERT_TRUE(RunUntil(150, [] { return game::GameLoseController::Instance() != nullptr; }));
        EXPECT_EQ(game::HeartController::GetCurrentHeart(), lives - loss);
        RunFor(1.5f);
        ASSERT_TRUE(LoopUntil(
            30,
            [loss, lives] {
                return loss < lives ? game::GameController::IsRunning()
                                    : game::LostHeartController::Instance() != nullptr;
            },
            false));
        EXPECT_NE(GameSetting::STATE_GAME, game::StateGame::MAP);
    }
    EXPECT_EQ(game::HeartController::GetCurrentHeart(), 0);
    now += std::chrono::seconds(game::HeartController::GetRestoreTime());
    RunFor(2);
    EXPECT_EQ(game::HeartController::GetCurrentHeart(), 1);
    EXPECT_TRUE(game::HeartController::CheckHasTimeHeart()) << "the next life is on its way";
    EXPECT_NE(GameSetting::STATE_GAME, game::StateGame::MAP);
}

// The arrival's win-streak popup: its Play goes where the map's Play goes, and the arrival runs on.
TEST_F(LevelEnd, TheWinStreaksPlayOpensTheLevelPopupAndTheArrivalGoesOn) {
    Config().tableGameConfig.ControlUpgrade_ABTest = 0;
    Config().tableGameConfig.ControlStreakreward = 1;
    SetPlayerLevel(Config().tableLevelUnlockFeature.LevelUnlockWinStreak);
    SetHospital(1);
    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Frame();
    Frame();
    LoopPlayer arrival;
    arrival.playFromMap = false;
    for (float t = 0; t < 40 && !Streak(); t += kFrame) {
        arrival.Step();
        Frame();
    }
    game::WinStreakController* streak = Streak();
    ASSERT_TRUE(streak);
    RunFor(0.6f);
    TapButton(streak->btnplay.Get());
    RunFor(0.5f);
    EXPECT_FALSE(Streak());
    EXPECT_TRUE(game::SellectLevel::Instance()) << "Play did not open the level popup";
    EXPECT_TRUE(RunUntil(5, [] { return LoopPlayer::ArrivalDone(); })) << "the arrival's queue stopped there";
}

}  // namespace
}  // namespace play
