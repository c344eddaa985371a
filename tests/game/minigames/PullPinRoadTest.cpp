// The road a player takes into a pull-pin level: the minigame hub's pull-pin tab, an entry's Play, the
// loading screen into the scene "MiniGame", and the level played there through taps to its win popup.
#include <string>

#include "engine/core/Scene.h"
#include "game/autoplay/PullPinPlayer.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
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
    testsupport::PullPinPlayer player;
    for (float t = 0; t < 120 && !game::UIGameWinPullPin::Instance(); t += 1.f / 60) {
        player.Step();
        Frame();
    }
    EXPECT_NE(game::UIGameWinPullPin::Instance(), nullptr) << player.attempts << " attempts";
}

}  // namespace
}  // namespace pullpintest
