// A launch from the first scene to the map without a network: the built-in configuration, the menu's
// start sequence, the first-run branch and the hospital a player lands in.
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/map/MapController.h"
#include "game/popups/UIController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/startup/LoadingDontDestroy.h"
#include "game/startup/MenuController.h"
#include "game/startup/SceneLoadingHandle.h"
#include "game/startup/UIThankUpdate.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/game/startup/StartupTestKit.h"

namespace game::startuptest {
namespace {

TEST_F(StartupTest, AnOfflineFirstLaunchUsesTheBuiltInFileAndReachesTheMap) {
    server->ServeFolder(sandbox->Path("persistent"));
    BundleLinks::SetServer(server->Url(""));  // a server is set, but it cannot be reached
    AnalyticsRecorder::Clear();
    Launch();
    ASSERT_TRUE(ReachesMap());
    EXPECT_EQ(scenes, (std::vector<std::string>{"SceneDownload", "SceneMainMenu", "MapHos1"}));
    EXPECT_EQ(server->Hits(kVersionPath), 0);
    EXPECT_EQ(server->Hits(kDatabasePath), 0);
    EXPECT_EQ(engine::Prefs::GetString("CurrentVersion"), test::kAppVersion);
    EXPECT_EQ(engine::Prefs::GetString("StartVersion"), test::kAppVersion);
    EXPECT_EQ(GameSetting::strVersion, "1.0.0");
    EXPECT_EQ(GameSetting::strState, "OFF");
    EXPECT_EQ(engine::Prefs::GetInt("session_count"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(ConnectDB::kVersionAppKey)) << "no database was unpacked";
    StepUntil([] { return LoadingDontDestroy::Instance() == nullptr; }, 30);
    EXPECT_EQ(LoadingDontDestroy::Instance(), nullptr) << "the start-up bar goes once the map shows";
    EXPECT_EQ(AnalyticsRecorder::CallsOf("TrackTimeOpenGameToMap").size(), 1u) << "once per app start";
}

TEST_F(StartupTest, TheStartSequenceRunsOneStepPerFrameInOrder) {
    GameSetting::Num_Levels = -1;
    std::int64_t levels = 0, tables = 0, upgrade = 0, map = 0;
    Launch();
    ASSERT_TRUE(StepUntil([&] {
        const std::int64_t frame = engine::Time::frameCount();
        if (!levels && GameSetting::Num_Levels != -1) levels = frame;
        if (!tables && !ConnectDB::dictBooster.empty()) tables = frame;
        UIController* opener = UIController::Instance();
        if (!upgrade && opener && opener->upgradeController) upgrade = frame;
        if (!map && !GameSetting::CurrentSceneMap.empty()) map = frame;
        return map != 0;
    }));
    EXPECT_GT(levels, 0);
    EXPECT_EQ(tables - levels, 1);
    EXPECT_EQ(map - tables, 4) << "the ads and support services take a frame each";
    EXPECT_EQ(upgrade, 0) << "the upgrade screen waits for the map";
    EXPECT_EQ(GameSetting::CurrentSceneMap, "MapHos1");
    EXPECT_FALSE(UIThankUpdate::item.ListID.empty()) << "the thank-you rewards come with the game tables";
}

// The upgrade screen is built once the map is there; what it leaves behind, hidden, is what a build
// before the map left: the screen itself, its list, the healing times a level reads, the map's
// decoration layer still shown and the loading flag untouched.
TEST_F(StartupTest, TheUpgradeScreenBuiltAfterTheMapLeavesWhatAnEarlierBuildLeft) {
    UpgradeController::CurrentHos = 0;  // as in a fresh process
    Launch();
    ASSERT_TRUE(ReachesMap());
    ASSERT_TRUE(StepUntil(
        [] { return MapController::Instance() && MapController::Instance()->autoPopupListCalled; }));
    UIController* opener = UIController::Instance();
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->upgradeController.Get(), nullptr) << "not yet: the map has just shown";
    ASSERT_TRUE(StepUntil([opener] { return opener->upgradeController.Get() != nullptr; }, 60));
    UpgradeController* screen = opener->upgradeController.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(UpgradeController::Instance(), screen);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(UpgradeController::CurrentHos, 1);
    ASSERT_NE(screen->m_ItemUpgrade.Get(), nullptr);
    ASSERT_NE(DecorateController::Instance(), nullptr);
    EXPECT_TRUE(DecorateController::Instance()->gameObject()->activeInHierarchy());
    const float healing = GameData::GetSpeedHealing(1, -1.f);
    EXPECT_GT(healing, 0.f) << "the first doctor's healing time is stored for the coming level";

    // Built afresh, the list stores the same healing time.
    screen->ReLoaded();
    EXPECT_EQ(GameData::GetSpeedHealing(1, -1.f), healing);
    opener->InitUIUpgrade();
    Frame();
    EXPECT_EQ(opener->upgradeController.Get(), screen) << "opening uses the screen built ahead";
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_NE(screen->m_ItemUpgrade.Get(), nullptr);
}

TEST_F(StartupTest, TheFirstRunBranchStillReachesTheMap) {
    Launch();
    Frame();
    ASSERT_NE(SceneLoadingHandle::Instance(), nullptr);
    SceneLoadingHandle::Instance()->isFirstTimeLogin = true;
    ASSERT_TRUE(ReachesMap());
    EXPECT_FALSE(SceneLoadingHandle::Instance()->isFirstTimeLogin);
    EXPECT_FALSE(GameSetting::isCheckAutoShowPopup);
}

TEST_F(StartupTest, AHospitalWithoutItsBundleFallsBackToHospitalThree) {
    struct Case {
        int hospital;
        const char* flag;  // the stored bundle flag of hospital 5, nullptr for none
        const char* map;
    };
    const Case cases[] = {{5, nullptr, "MapHos3"}, {5, "stale", "MapHos3"}, {2, nullptr, "MapHos2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hospital) + (c.flag ? c.flag : ""));
        TearDown();
        SetUp();
        GameSetting::IDHospital(c.hospital);
        if (c.flag) engine::Prefs::SetString(DownloadBundleHospital::FlagKey(5), c.flag);
        Launch();
        ASSERT_TRUE(ReachesMap(c.map));
        EXPECT_EQ(GameSetting::IDHospital(), c.map[6] - '0');
    }
}

}  // namespace
}  // namespace game::startuptest
