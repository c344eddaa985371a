// The road a player takes into a pull-pin level: the minigame hub's pull-pin tab, an entry's Play, the
// loading screen into the scene "MiniGame", and the level played there through taps to its win popup;
// and the care-scene list's road from the hub's care tab to the minigame win screen.
#include <string>

#include "engine/core/Scene.h"
#include "game/autoplay/CarePlayer.h"
#include "game/autoplay/PullPinPlayer.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/MiniGameLevel.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/WinMiniGameController.h"
#include "tests/game/minigames/PullPinTestKit.h"

namespace pullpintest {
namespace {

TEST_F(PullPinTest, AHubEntrysPlayLoadsTheSceneWhereTheLevelIsPlayedToItsWin) {
    // The session's managers live across scenes, as start-up makes them.
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        engine::DontDestroyOnLoad(root.get());
    game::GameConfigManager::Instance()->tableGameConfig.ShowPullpin = 1;
    game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(30);
    game::GameSetting::PinLevel = 0;
    opener().InitUISelectMiniGame();
    Wait(1.5f);
    game::SelectMiniGameController* hub = game::SelectMiniGameController::Instance();
    ASSERT_NE(hub, nullptr);
    Tap(hub->btnPullPin->gameObject());
    Wait(1);
    ASSERT_FALSE(hub->lstitemPullPin.empty());
    auto* entry = hub->lstitemPullPin.front()->GetComponent<game::ItemPullPin>();
    ASSERT_NE(entry, nullptr);
    Wait(1);                             // the entries pop in one after another
    const int idLevel = entry->idLevel;  // Play may unload the hub with its entries
    Tap(entry->btnPlay->gameObject());
    EXPECT_EQ(game::GameSetting::IDLevelMiniGame, idLevel);
    EXPECT_EQ(game::GameSetting::PinMode, 1);
    for (float t = 0; t < 10 && !game::PullPinGameController::Instance(); t += 1.f / 60) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MiniGame");
    ASSERT_NE(game::PullPinGameController::Instance(), nullptr);
    EXPECT_EQ(Host().objGameplay, "GamePlayLv1");
    game::PullPinPlayer player;
    for (float t = 0; t < 120 && !game::UIGameWinPullPin::Instance(); t += 1.f / 60) {
        player.Step();
        Frame();
    }
    EXPECT_NE(game::UIGameWinPullPin::Instance(), nullptr) << player.attempts << " attempts";
}

// The care-scene list's road: the care tab's "All scenes", a card's Play, its own scene played by
// following the hand, and the minigame win screen paying the card, whose Continue leads to the map.
TEST_F(PullPinTest, ACareCardsPlayLoadsItsSceneWhichEndsInTheWinScreenAndLeadsToTheMap) {
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        engine::DontDestroyOnLoad(root.get());
    game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(5);
    game::GameSetting::PinMode = 1, game::GameSetting::PinLevel = 9;  // a pull-pin row loaded last
    game::GameSetting::IDMiniGame = 0;                                // no card played yet
    opener().InitUISelectMiniGame();
    Wait(1.5f);
    game::SelectMiniGameController* hub = game::SelectMiniGameController::Instance();
    ASSERT_NE(hub, nullptr);
    Tap(hub->btnASMR->gameObject());
    Wait(1);
    engine::GameObject* all = nullptr;
    for (auto* b : hub->gameObject()->GetComponentsInChildren<game::OpenCareList>()) all = b->gameObject();
    ASSERT_NE(all, nullptr);
    Tap(all);
    Wait(1.5f);
    ASSERT_NE(game::MiniGameLevel::Instance(), nullptr);
    game::ItemMiniGameLevel* card = game::MiniGameLevel::Instance()->lstItemLevel.front().Get();
    ASSERT_EQ(card->ID, 1);
    const int coins = game::DataManager::GetInstance()->GetDataWorldmap(1).CurrentCoin();
    Tap(card->btnPlay->gameObject());
    for (float t = 0; t < 10 && !game::PullPinGameController::Instance(); t += 1.f / 60) Frame();
    ASSERT_NE(game::PullPinGameController::Instance(), nullptr);
    EXPECT_EQ(Host().objGameplay, "MiniGame1") << "the card's own scene";
    game::CarePlayer care;
    for (float t = 0; t < 90 && !game::WinMiniGameController::Instance(); t += 1.f / 60) {
        care.Step();
        Frame();
    }
    game::WinMiniGameController* win = game::WinMiniGameController::Instance();
    ASSERT_NE(win, nullptr) << care.gestures << " gestures";
    EXPECT_EQ(game::UIGameWinPullPin::Instance(), nullptr);
    EXPECT_EQ(game::DataManager::GetInstance()->GetDataWorldmap(1).CurrentCoin() - coins, 200);
    EXPECT_EQ(game::GameSetting::GetHasKey("MiniLevel:1"), 1);
    Wait(2);
    Tap(win->btnContinue->gameObject());
    for (float t = 0; t < 10 && engine::SceneManager::GetActiveScene()->name() == "MiniGame"; t += 1.f / 60)
        Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), game::GameSetting::CurrentSceneMap);
}

}  // namespace
}  // namespace pullpintest
