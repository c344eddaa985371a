// The configuration manager: its 51 start-up loads, a table that fails, and a second copy.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/daily/TableAchievement.h"
#include "game/daily/TablePatient.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/map/TableHospitals.h"
#include "game/store/TableStore.h"
#include "tests/game/core/tables/TableWorld.h"

namespace game {
namespace {

TEST(GameConfigManager, LoadsEveryStartupTable) {
    test::TableWorld world;
    ASSERT_TRUE(world.config->IsLoaded()) << world.config->LoadError();
    EXPECT_TRUE(world.config->LoadError().empty());
    EXPECT_EQ(GameConfigManager::Instance(), world.config);
    EXPECT_GT(world.config->tableGameConfig.MaxHeart, 0);                 // first load
    EXPECT_FALSE(world.config->tableRewardSmile.datas.empty());           // last load
    EXPECT_FALSE(world.config->tableStore.Gem.empty());                   // reads the tier table of load 4
    EXPECT_EQ(TableSeasonPassReward::TABLE_NAME, "SeasonPass_rewardT7");  // the sandbox's month
}

TEST(GameConfigManager, AFailingTableStopsTheLoadAndIsReported) {
    test::TableSandbox sandbox;
    sandbox.SetVersionApp(test::kAppVersion);
    sandbox.WriteDownloaded("Memory", "{ not json");  // load 7 of 51
    engine::LogCapture log;
    auto* config = engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
    EXPECT_FALSE(config->IsLoaded());
    EXPECT_NE(config->LoadError().find("\"Memory\""), std::string::npos) << config->LoadError();
    EXPECT_TRUE(log.Contains("Memory"));
    EXPECT_FALSE(config->tableAchievement.datas.empty());  // load 6 kept
    EXPECT_TRUE(config->tablePatient.datas.empty());       // load 8 never ran
    // Each subsystem owns its tables, yet the one order holds across them.
    EXPECT_FALSE(config->tableStore.Gem.empty());  // load 5, the store's, kept
    EXPECT_TRUE(config->tableHospitals.empty());   // load 10, the map's, never ran
    EXPECT_THROW(config->LoadLocalConfig(), TableLoadError);
}

TEST(GameConfigManager, ASecondCopyReloadsIntoItselfAndLeaves) {
    test::TableWorld world;
    const int maxHeart = world.config->tableGameConfig.MaxHeart;
    world.Override("Game_config", R"({"MaxHeart": 9})");
    auto* second = engine::GameObject::Create("GameConfigManager 2")->AddComponent<GameConfigManager>();
    EXPECT_EQ(second->tableGameConfig.MaxHeart, 9);
    EXPECT_EQ(world.config->tableGameConfig.MaxHeart, maxHeart);
    EXPECT_EQ(GameConfigManager::Instance(), world.config);
    engine::World::Step(0.016f);  // the copy's object goes at the end of the frame
    EXPECT_EQ(GameConfigManager::Instance(), world.config);
}

}  // namespace
}  // namespace game
