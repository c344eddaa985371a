// The hospital scene's map controller: the two roots switched both ways with the game state, the
// camera and the top bar; the next hospital's unlock; the card reconciliation; the next bundle queued
// from half-way; the world-map listener; and what each hospital's map looks like.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene2d/Camera.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/level/GameController.h"
#include "game/map/MapController.h"
#include "game/map/MapScene.h"
#include "game/map/TopbarManager.h"
#include "game/map/WorldmapController.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace maptest {
namespace {

using game::GameSetting;
using game::MapController;
using game::StateGame;

class MapControllerTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("mapctl-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previous_ = engine::Files::PersistentDataPath();
        engine::Files::SetPersistentDataPath(folder_.string());
        game::DownloadBundleHospital::dicNeedDown.Clear();
        game::DownloadBundleHospital::itemDownloading.reset();
        GameSetting::isCheckAutoShowPopup = false;
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        game::ConnectDB::dictDecorate.Clear();
        PopupTest::TearDown();
        engine::Files::SetPersistentDataPath(previous_);
        std::filesystem::remove_all(folder_);
        game::WorldmapController::onMapChangeEvent.Clear();
    }
    static game::DataWorldmap& world() { return game::DataManager::GetInstance()->GetDataWorldmap(1); }
    static void Player(int level, int newest, int current) {
        world().Level(level);
        world().HospitalUnlocked(newest);
        GameSetting::IDHospital(current);
    }
    static void ShowMap(int hospital) {
        GameSetting::IDHospital(hospital);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(hospital));
        Frame();
        Frame();
        EXPECT_TRUE(game::LoopPlayer::PassArrival([] { Frame(); }));
    }
    // What the play road does before level play: the level's tables, then the switch.
    static void EnterLevel() {
        const int level = game::GameData::OnGetLevel();
        const int hospital = GameSetting::IDHospital();
        GameSetting::Num_Levels = level;
        game::ConnectDB::LoadInfoLevel(level);
        game::ConnectDB::LoadInfoItem(hospital);
        game::ConnectDB::LoadInfoDoctor(hospital);
        game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(hospital);
        GameSetting::LoadGroup();
        MapController::SetAcitve(false, true);
    }
    // A controller of its own, with no roots, whose arrival chain has already run.
    static MapController& Bare() {
        GameSetting::isCheckAutoShowPopup = true;
        return *engine::GameObject::Create("Map")->AddComponent<MapController>();
    }
    static float CameraSize() { return engine::Camera::main()->orthographicSize(); }

    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(MapControllerTest, TheRootsSwitchBothWaysWithStateCameraAndTopBar) {
    Player(1, 1, 1);
    ShowMap(1);
    MapController* map = MapController::Instance();
    ASSERT_NE(map, nullptr);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(GameSetting::STATE_GAME, StateGame::MAP);
        EXPECT_TRUE(map->decor->activeSelf());
        EXPECT_FALSE(map->gameplay->activeSelf());
        EXPECT_FLOAT_EQ(CameraSize(), game::CameraController::kMapSize);
        EXPECT_TRUE(game::TopbarManager::Shown());
        EXPECT_EQ(game::GameController::Instance(), nullptr);

        EnterLevel();
        EXPECT_EQ(GameSetting::STATE_GAME, StateGame::GAMEPLAY);
        EXPECT_FALSE(map->decor->activeSelf());
        EXPECT_TRUE(map->gameplay->activeSelf());
        // The level frames its own room, so the gameplay size is what fits the room, never the map's.
        EXPECT_GT(std::abs(CameraSize() - game::CameraController::kMapSize), 0.01f);
        EXPECT_FALSE(game::TopbarManager::Shown());
        EXPECT_NE(game::GameController::Instance(), nullptr) << "level play builds the hospital";
        Frame();

        MapController::SetAcitve(true, false);
        Frame();
        ASSERT_TRUE(game::LoopPlayer::PassArrival([] { Frame(); }));
    }
}

struct UnlockCase {
    int level, newest, current, gift;
    int newestAfter;
    bool popup;
};

class HospitalUnlock : public MapControllerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(HospitalUnlock, TheNextHospitalOpensOnceTheLevelHasReachedTheNewestOnesEnd) {
    const UnlockCase& c = GetParam();
    Player(c.level, c.newest, c.current);
    game::DataManager::GetInstance()->GetDataHospital(c.newest + 1).HospitalGift(c.gift);
    MapController& map = Bare();
    int next = 0;
    map.CheckShowRewardHos([&] { ++next; });
    EXPECT_EQ(world().HospitalUnlocked(), c.newestAfter);
    EXPECT_EQ(map.isShowReward, c.popup);
    EXPECT_EQ(next, c.popup ? 0 : 1) << "the chain ends at the unlock popup, else goes on";
    if (c.popup) {
        ASSERT_TRUE(map.lstReward.has_value());
        // The rewards of the hospital that opens.
        const auto* row = game::TableHospitals::Find(c.newestAfter);
        EXPECT_EQ(*map.lstReward, row->Reward);
        EXPECT_EQ(*map.lstIDReward, row->IDReward);
    }
    // Once only: asking again at the same level unlocks nothing more.
    map.CheckShowRewardHos([&] { ++next; });
    EXPECT_EQ(world().HospitalUnlocked(), c.newestAfter);
}

INSTANTIATE_TEST_SUITE_P(Levels, HospitalUnlock,
                         ::testing::Values(UnlockCase{40, 1, 1, 0, 1, false},  // one level short
                                           UnlockCase{41, 1, 1, 0, 2, true},   // at the threshold
                                           UnlockCase{60, 1, 1, 0, 2, true},   // past it
                                           UnlockCase{41, 1, 1, 1, 2, false},  // gift already taken: no popup
                                           UnlockCase{81, 2, 2, 0, 3, true},   // at the threshold
                                           UnlockCase{82, 2, 2, 0, 3, true},   // one level past it
                                           UnlockCase{81, 2, 1, 0, 2, false},  // replaying an older hospital
                                           UnlockCase{271, 6, 6, 0, 7, true},  // the last row
                                           UnlockCase{400, 7, 7, 0, 7,
                                                      false}));  // nothing after the last row

TEST_F(MapControllerTest, CardsAreReconciledAtTheHospitalsEndWithOneMoreInHospitalTwo) {
    // (hospital, level at its end) -> cards for 40 levels and 12 stars of unlocked decorations.
    for (const auto& [hospital, level, cards] : {std::tuple{2, 81, 29}, std::tuple{1, 41, 28}}) {
        game::ConnectDB::dictDecorate.Clear();
        game::DataHospital& data = game::DataManager::GetInstance()->GetDataHospital(hospital);
        for (int id = 1; id <= 4; ++id) {
            game::ItemDecorCfg row;
            row.ID = id;
            row.Star = id == 4 ? 100 : 4;  // the fourth is locked: it does not count
            game::ConnectDB::dictDecorate.Set(id, row);
            data.dataDecorate.SetData(game::ModelDecorateData(id, id == 4 ? 0 : 1, 0, 0));
        }
        Player(level, hospital, hospital);
        world().TotalCard(5);
        Bare().SetUserAddCard();
        EXPECT_EQ(world().TotalCard(), cards) << "hospital " << hospital;
        world().Level(level + 1);
        world().TotalCard(5);
        Bare().SetUserAddCard();
        EXPECT_EQ(world().TotalCard(), 5) << "only at the end of the hospital";
        engine::World::Step(0);
    }
}

TEST_F(MapControllerTest, TheNextBundleIsQueuedFromHalfWayThroughTheHospitalBefore) {
    struct Case {
        int level;
        bool queued;
    };
    // Hospital 4 (levels 126..170, 45 of them) queues hospital 5's bundle from level 125 + 22 on.
    for (const Case& c : {Case{146, false}, Case{147, true}, Case{169, true}}) {
        engine::Prefs::DeleteKey("DownloadBundleHos5");
        engine::Prefs::SetString("DownloadBundleHos4", "1");
        world().Level(c.level);
        // Hold the queue so what was added can be read.
        game::DownloadBundleHospital::itemDownloading = game::DownLoadItem{};
        game::DownloadBundleHospital::dicNeedDown.Clear();
        MapController::CanDownNextHos();
        EXPECT_EQ(game::DownloadBundleHospital::dicNeedDown.ContainsKey(5), c.queued) << c.level;
        if (c.queued) {
            const game::DownLoadItem& item = *game::DownloadBundleHospital::dicNeedDown.Find(5);
            EXPECT_EQ(item.Name, "hos5");
            EXPECT_EQ(item.PlayerPrefsKey, "DownloadBundleHos5");
            EXPECT_EQ(item.UserKeyDownHos, "UserIDBundleHos5");
            MapController::CanDownNextHos();
            EXPECT_EQ(game::DownloadBundleHospital::dicNeedDown.size(), 1u) << "queued once";
        }
    }
    // Hospitals 1 and 2 never queue for their successors; hospital 3 queues hospital 4 first.
    game::DownloadBundleHospital::dicNeedDown.Clear();
    engine::Prefs::DeleteKey("DownloadBundleHos4");
    world().Level(80 + 45 / 2);
    MapController::CanDownNextHos();
    EXPECT_EQ(game::DownloadBundleHospital::dicNeedDown.size(), 1u);
    EXPECT_TRUE(game::DownloadBundleHospital::dicNeedDown.ContainsKey(4));
    game::DownloadBundleHospital::itemDownloading.reset();
}

TEST_F(MapControllerTest, TheMapListenerIsRegisteredOnceAndGoesWithTheController) {
    MapController& map = Bare();
    for (int i = 0; i < 3; ++i) {
        map.gameObject()->SetActive(false);
        map.gameObject()->SetActive(true);
    }
    game::WorldmapController::RaiseMapChangeEvent(1);
    EXPECT_EQ(map.mapChanges, 1);
    EXPECT_EQ(game::WorldmapController::onMapChangeEvent.Count(), 1u);
    engine::Destroy(map.gameObject());
    Frame();
    EXPECT_EQ(game::WorldmapController::onMapChangeEvent.Count(), 0u);
    game::WorldmapController::RaiseMapChangeEvent(1);  // nothing left to call
}

// A fresh player's map stores one doctor of the first kind and none of the second, however often it
// is shown.
TEST_F(MapControllerTest, TheDefaultDoctorsAreOneOfTheFirstKindAndNoneOfTheSecond) {
    MapController& map = Bare();
    for (int i = 0; i < 2; ++i) {
        map.gameObject()->SetActive(false);
        map.gameObject()->SetActive(true);
    }
    EXPECT_EQ(game::GameData::GetDataDoctor(1).numDoctor, 1);
    EXPECT_EQ(game::GameData::GetDataDoctor(2).numDoctor, 0);
}

TEST_F(MapControllerTest, TheMailboxListIsReplacedOnlyByASuccessfulReply) {
    auto* server = engine::GameObject::Create("Server")->AddComponent<game::APIServerManager>();
    server->HoldUnsent(true);
    MapController::datas = {engine::Json{{"id", 1}}};
    MapController::GetListMail();
    EXPECT_TRUE(MapController::datas.empty());
    ASSERT_EQ(server->SentRequests().size(), 1u);
    EXPECT_EQ(server->SentRequests()[0].request->protocol(), "email_user_get");
    server->Answer(R"({"status":"0","data":[{"id":7},{"id":8}]})");
    EXPECT_EQ(MapController::datas.size(), 2u);
    MapController::GetListMail();
    server->Answer(R"({"status":"1","data":[{"id":9}]})");
    EXPECT_TRUE(MapController::datas.empty());
}

// Draws the next frame of the map of each hospital into 1280 x 720: its own grounds fill the frame
// under the top bar.
class HospitalMap : public MapControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(HospitalMap, EachHospitalsMapIsItsOwnPlace) {
    const int hospital = GetParam();
    engine::Screen::SetSize(1280, 720);
    Player(1, 7, hospital);
    // No card to spend: no decoration is offered, so the map keeps its arrival framing.
    world().TotalCard(0);
    ShowMap(hospital);
    ASSERT_NE(game::DecorateController::Instance(), nullptr) << "the decoration layer's place";
    EXPECT_EQ(game::DecorateController::Instance()->gameObject()->parent(),
              MapController::Instance()->decor.Get());
    auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / ("map-hospital" + std::to_string(hospital) + ".png"))
            .string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    engine::Renderer::SetBackend(nullptr);
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    testsupport::PngImage shot(path);
    ASSERT_TRUE(shot.ok());
    // The sky at the left edge is each hospital's own.
    const testsupport::Rgb skies[] = {{0x9f, 0xd8, 0xf2}, {0xb9, 0xdc, 0xf0}, {0x8f, 0xd3, 0xf4},
                                      {0xa9, 0xcf, 0xe8}, {0xbf, 0xe6, 0xf5}, {0x2a, 0x24, 0x58},
                                      {0xf4, 0xd9, 0xc6}};
    EXPECT_EQ(shot.At(20, 500), skies[hospital - 1]);
    // Grass, sand or paving fills the bottom corners: no empty margin.
    const testsupport::Rgb bottom = shot.At(5, 5);
    EXPECT_FALSE(bottom.r == 0 && bottom.g == 0 && bottom.b == 0);
}

INSTANTIATE_TEST_SUITE_P(All, HospitalMap, ::testing::Range(1, 8));

}  // namespace
}  // namespace maptest
