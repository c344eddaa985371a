// The emergency rush from a fresh profile into its level: the login takes the local server's rush, the
// player at the rush's level opens the popup from the map's button on hospital 2's map, its Play loads
// hospital 1 with its upgrade screen, whose Play starts the rush level, which the autoplayer plays until
// it stops serving and a patient leaves; the win books the coins on the server's board.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/GameUtils.h"
#include "game/events/emergencyrush/EventEmergencyRushController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/level/GameController.h"
#include "game/level/SellectLevel.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"
#include "tests/support/FrameShot.h"
#include "tests/support/LevelBench.h"

namespace game {
namespace {

using Rush = EventEmergencyRushManager;
using testsupport::kFrame;

class RushEndToEnd : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        Rush::ResetRun();
        previous_ = engine::Files::PersistentDataPath();
        folder_ = std::filesystem::temp_directory_path() / ("rush_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Files::SetPersistentDataPath(folder_.string());
        DataLoginUtils::PlatformDeviceId = [] { return std::string("00000000000000000000000000e2e000"); };
        server_ = std::make_unique<testserver::LocalServer>();
        game_ = std::make_unique<testserver::GameServer>(*server_);
        ASSERT_TRUE(server_->Start());
        APIServerManager::LiveServerUrl = server_->Url(testserver::GameServer::kPrefix);
        APIServerManager::SERVER_API_BASE_URL = APIServerManager::LiveServerUrl;
        game_->rush().ScheduleNow(5, 1, 1, 2);
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(std::nullopt);
    }
    void TearDown() override {
        server_->Stop();
        Rush::ResetRun();
        LevelBench::TearDown();
        DataLoginUtils::PlatformDeviceId = nullptr;
        APIServerManager::SERVER_API_BASE_URL.clear();
        APIServerManager::LiveServerUrl.clear();
        engine::Files::SetPersistentDataPath(previous_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    template <class F>
    static bool Until(float seconds, F done) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
            // The local server answers on its own threads.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    std::unique_ptr<testserver::LocalServer> server_;
    std::unique_ptr<testserver::GameServer> game_;
    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(RushEndToEnd, FromTheMapsButtonThePopupsPlayStartsTheRushLevelInItsHospital) {
    // Past hospital 1's last level, the rush's gate is met on hospital 2's map.
    SetPlayerLevel(GameConfigManager::Instance()->tableGameConfig.LevelShowEventEmergencyRush);
    DataManager::GetInstance()->GetDataWorldmap(1).HospitalUnlocked(2);
    SetHospital(2);
    engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    ASSERT_TRUE(Until(20, [] { return Rush::JoinEvent() == 1; }))
        << "the login takes the rush and joins it: " << server_->Requests().size() << " requests, first "
        << (server_->Requests().empty() ? "" : server_->Requests().front().path);
    const int me = DataLoginUtils::SyncUserId();

    GameSetting::isCheckAutoShowPopup = false;
    engine::SceneManager::LoadScene(MapScene::SceneName(2));
    Frame();
    Frame();
    ASSERT_TRUE(game::LoopPlayer::PassArrival([] { Frame(); }));
    MapButtonController* hud = MapButtonController::Instance();
    ASSERT_TRUE(hud);
    hud->CLickEventEmergencyRush();
    ASSERT_TRUE(Until(10,
                      [] {
                          auto* popup = EventEmergencyRushController::Instance();
                          return popup && popup->_objHome->activeSelf() && !popup->loadHome->activeSelf();
                      }))
        << "the first show's chain reaches the home page: popup "
        << !!EventEmergencyRushController::Instance() << ", calls " << server_->Requests().size()
        << ", total rows " << Rush::ListItemLeaderBoardTotal.size() << ", best rows "
        << Rush::ListItemLeaderBoardBest.size() << ", online " << GameUtils::CheckHasInternet();
    EventEmergencyRushController::Instance()->btnPlay->Press();
    // The rush's hospital loads with its upgrade screen, whose Play leads into the rush level.
    ASSERT_TRUE(Until(20, [] {
        UpgradeController* screen = UpgradeController::Instance();
        return screen && screen->gameObject()->activeInHierarchy() &&
               game::LoopPlayer::Usable(screen->btnPlay.Get());
    }));
    ASSERT_TRUE(engine::SceneManager::GetActiveScene());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), MapScene::SceneName(1));
    // Hospital 1's levels are all won, yet the coming level stays a rush level, not an endless one.
    EXPECT_TRUE(GameUtils::IsEventEmergencyRush());
    Until(1, [] { return false; });  // a person reads the screen first
    ASSERT_TRUE(game::LoopPlayer::TapUi(UpgradeController::Instance()->btnPlay->gameObject()));
    ASSERT_TRUE(Until(10, [] { return SellectLevel::Instance() || GameController::Instance(); }))
        << "the upgrade screen's Play leads into the level: upgrade still shown "
        << (UpgradeController::Instance() &&
            UpgradeController::Instance()->gameObject()->activeInHierarchy());

    // The map's own Play would start an ordinary level instead: the player goes on from the rush's way in.
    game::LoopPlayer loop;
    loop.playFromMap = false;
    auto playing = [] {
        return GameController::Instance() && GameSetting::isPlayGame && !GameSetting::isEndGame &&
               !GameSetting::isPauseGame;
    };
    ASSERT_TRUE(Until(120, [&] {
        loop.Step();
        return playing() && GameSetting::_CoinCusFinish > 0;
    })) << "the autoplayer serves and earns the rush's score";
    EXPECT_FALSE(GameSetting::hadCusOut) << "the rush runs while no patient has left";
    EXPECT_TRUE(GameUtils::IsEventEmergencyRush());
    EXPECT_EQ(GameSetting::IDHospital(), 1) << "the rush is played in its own hospital";
    EXPECT_EQ(GameSetting::Mode, GameSetting::Event_Mode);
    EXPECT_GT(GameSetting::_CoinCusFinish, 0) << "the autoplayer serves and earns the rush's score";
    EXPECT_EQ(game_->rush().Find(5, me).pushes, (std::vector<int>{0}))
        << "only the popup's first push so far";

    // The player stops serving: a waiting patient's patience runs out and the rush ends by the game's
    // own rule. The player goes on through what the end shows (the rescue offer declined, the win).
    const int earned = GameSetting::_CoinCusFinish;
    ASSERT_TRUE(Until(600,
                      [&] {
                          if (!playing()) loop.Step();
                          return GameWinController::Instance() != nullptr;
                      }))
        << "no end: patients out " << GameSetting::_CusOut << ", rescue shown "
        << !!NeedMoreController::Instance();
    EXPECT_TRUE(GameSetting::hadCusOut) << "the rush ended on a patient who left";
    EXPECT_GE(GameSetting::_CoinCusFinish, earned);
    const int score = GameSetting::_CoinCusFinish;
    ASSERT_TRUE(Until(20, [&] { return game_->rush().Find(5, me).total == score; }))
        << "the win pushes the rush's coins: server total " << game_->rush().Find(5, me).total << " of "
        << score;
    EXPECT_EQ(game_->rush().Find(5, me).pushes.back(), score);

    // Back on the map, the popup's home page shows the total with its rank among the server's rivals.
    ASSERT_TRUE(Until(60, [&] {
        loop.Step();
        return !GameController::Instance() && MapButtonController::Instance() &&
               MapButtonController::Instance()->isActiveAndEnabled();
    }));
    ASSERT_TRUE(game::LoopPlayer::PassArrival([] { Frame(); }));
    MapButtonController::Instance()->CLickEventEmergencyRush();
    ASSERT_TRUE(Until(10, [] {
        auto* popup = EventEmergencyRushController::Instance();
        return popup && popup->_objHome->activeSelf() && !popup->loadHome->activeSelf();
    }));
    auto* popup = EventEmergencyRushController::Instance();
    EXPECT_EQ(popup->txtTotal->text(), std::to_string(score));
    EXPECT_GE(Rush::RankTotalScore(), 1);
    EXPECT_EQ(popup->txtRankTotal->text(), std::to_string(Rush::RankTotalScore()));
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "rush_after_run", [] { Frame(); }, 1920, 1080)
                     .empty());
}

}  // namespace
}  // namespace game
