// The racing event from a fresh profile along the game's road against the local server's schedule: the
// login takes the race, the map's arrival shows the intro, which joins the player; its Play opens the
// racing popup, whose Play starts a level that the autoplayer wins; the win pushes the level's points,
// and the popup opened from the map's button shows the player ranked among the rivals (drawn headless).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/net/Reachability.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/events/racing/EventRacingController.h"
#include "game/events/racing/EventRacingIntro.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/levelend/GameWinController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"
#include "tests/support/LevelBench.h"

namespace game {
namespace {

using Racing = EventRacingManager;
using testsupport::kFrame;

class RacingEndToEnd : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        Racing::ResetRun();
        previous_ = engine::Files::PersistentDataPath();
        folder_ = std::filesystem::temp_directory_path() / ("racing_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Files::SetPersistentDataPath(folder_.string());
        DataLoginUtils::PlatformDeviceId = [] { return std::string("00000000000000000000000000e2e069"); };
        server_ = std::make_unique<testserver::LocalServer>();
        game_ = std::make_unique<testserver::GameServer>(*server_);
        ASSERT_TRUE(server_->Start());
        APIServerManager::LiveServerUrl = server_->Url(testserver::GameServer::kPrefix);
        APIServerManager::SERVER_API_BASE_URL = APIServerManager::LiveServerUrl;
        // A race of won coins, begun an hour ago, with three rivals.
        game_->racing().ScheduleNow(6, 4, 1, 3);
        // As the version file of the local server sets it.
        GameSetting::Open_event_Racing = 1;
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(std::nullopt);
    }
    void TearDown() override {
        server_->Stop();
        Racing::ResetRun();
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
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    static void Shot(const char* name) {
        auto backend = engine::SdlBackend::CreateHeadless(960, 540);
        ASSERT_NE(backend, nullptr);
        engine::Screen::SetSize(960, 540);
        engine::Renderer::SetBackend(backend.get());
        const char* keep = std::getenv("CORVENNA_KEEP_SHOTS_DIR");
        const std::string path = (keep ? std::string(keep) + "/" : ::testing::TempDir()) + name;
        engine::Renderer::RequestScreenshot(path);
        engine::World::Step(1.f / 60);
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk()) << path;
        engine::Renderer::SetBackend(nullptr);
    }
    std::unique_ptr<testserver::LocalServer> server_;
    std::unique_ptr<testserver::GameServer> game_;
    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(RacingEndToEnd, TheIntroJoinsTheWinIsPushedAndThePopupRanksThePlayerAmongTheRivals) {
    SetPlayerLevel(GameConfigManager::Instance()->tableLevelUnlockFeature.Level_unlock_EventRace);
    SetHospital(1);
    engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    ASSERT_TRUE(Until(20, [] { return Racing::isLoadEventDone; })) << "the login takes the race";
    const int me = DataLoginUtils::SyncUserId();
    EXPECT_EQ(Racing::JoinEvent(), 0);

    // The map's arrival chain, as on the first arrival of a run: everything before the race is tapped
    // through as a player would.
    GameSetting::isCheckAutoShowPopup = false;
    engine::SceneManager::LoadScene(MapScene::SceneName(1));
    Frame();
    Frame();
    game::LoopPlayer arrival;
    arrival.playFromMap = false;
    ASSERT_TRUE(Until(60, [&] {
        if (EventRacingIntroController::Instance()) return true;
        arrival.Step();
        return false;
    })) << "the chain shows the intro";
    ASSERT_TRUE(Until(10, [] { return Racing::JoinEvent() == 1; })) << "its show joins the player";
    Shot("racing_intro.png");
    EXPECT_EQ(game_->racing().Find(6, me).joined, true);

    Until(1.5f, [] { return false; });  // the rules page opens by itself the first time
    if (EventRacingInfoController* info = EventRacingInfoController::Instance()) info->OnClickBtnClose();
    Until(1.f, [] { return false; });
    ASSERT_TRUE(game::LoopPlayer::TapUi(EventRacingIntroController::Instance()->btnPlay->gameObject()));
    ASSERT_TRUE(Until(10, [] {
        EventRacingController* popup = EventRacingController::Instance();
        return popup && !Racing::ListItemLeaderBoard.empty();
    })) << "the intro's Play opens the racing popup with the live board";

    // The popup's Play leads into a level, which the autoplayer plays and wins.
    Until(1.f, [] { return false; });
    ASSERT_TRUE(game::LoopPlayer::TapUi(EventRacingController::Instance()->btnPlay->gameObject()));
    game::LoopPlayer loop;
    loop.playFromMap = false;
    ASSERT_TRUE(Until(900, [&] {
        loop.Step();
        return !game_->racing().Find(6, me).pushes.empty();
    })) << "the win pushes the level's points";
    const int pushed = game_->racing().Find(6, me).score;
    EXPECT_GT(pushed, 0);
    EXPECT_EQ(Racing::ScoreERCurrent(), pushed);

    // Back on the map, the racing button opens the popup with the player among the rivals.
    ASSERT_TRUE(Until(120, [&] {
        if (MapButtonController* hud = MapButtonController::Instance();
            hud && !GameController::Instance() && GameSetting::STATE_GAME == StateGame::MAP &&
            game::LoopPlayer::ArrivalDone())
            return true;
        loop.Step();
        return false;
    }));
    Racing::ListItemLeaderBoard.clear();
    MapButtonController::Instance()->ClickShowEvent();
    ASSERT_TRUE(Until(
        10, [] { return EventRacingController::Instance() && Racing::ListItemLeaderBoard.size() == 4; }));
    int place = 0;
    for (std::size_t i = 0; i < Racing::ListItemLeaderBoard.size(); ++i)
        if (Racing::ListItemLeaderBoard[i].user_id == me) place = static_cast<int>(i) + 1;
    EXPECT_GT(place, 0) << "ranked among the rivals";
    EXPECT_EQ(Racing::RankFinal, place);
    Until(2.5f, [] { return false; });
    Shot("racing_board.png");
}

}  // namespace
}  // namespace game
