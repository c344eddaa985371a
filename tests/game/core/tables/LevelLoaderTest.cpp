// Copying a chosen level's rows into GameSetting: the table variant, missing rows, the hospital's
// economy, items and doctors, and the minigame and rush rows.
#include <gtest/gtest.h>

#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/TableReader.h"
#include "game/level/GameController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/map/TableHospitals.h"
#include "game/patients/CusController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"
#include "tests/game/core/tables/TableWorld.h"

namespace game {
namespace {

// Drives ConnectDB's loaders and checks what they copy from the tables into GameSetting and its
// neighbours. A test sets the player's state and replaces tables first, then calls a loader,
// because the loader picks its tables from that state and reads them during the call. Two outcomes
// are kept apart throughout: a row that is absent leaves the earlier values standing, while a
// table that cannot be read throws. The targets are static and outlive the fixture, so values set
// by one test can still be there in the next.
class LevelLoader : public ::testing::Test {
protected:
    test::TableWorld world;
};

TEST_F(LevelLoader, ChoosesNormalOrHardAtTheUnlockLevel) {
    const int unlock = world.config->tableGameConfigTypeDatabase.LevelUnlock;
    // The first case plays at unlock - 1, which must still be a real level, so an unlock level of
    // 1 would make it meaningless.
    ASSERT_GT(unlock, 1);
    struct Case {
        int level, purchases;
        const char* variant;
        int stored;
    } cases[] = {
        {unlock - 1, 3, "Normal", 1},  // purchases do not matter below the unlock level
        {unlock, 0, "Normal", 1},
        {unlock, 1, "Hard", 2},
        {unlock + 1, 4, "Hard", 2},
    };
    // Hard needs both conditions: the unlock level reached and at least one purchase. Three
    // purchases one level short stay Normal, and so does the unlock level with none.
    for (const auto& c : cases) {
        world.SetPlayer(c.level, c.purchases);
        ConnectDB::LoadInfoLevel(c.level);
        EXPECT_EQ(GameSetting::TypeDatabase, c.variant) << c.level << "/" << c.purchases;
        EXPECT_EQ(world.data->m_DataCurrency().TypeDatabase(), c.stored);
        // The expected goal is read from the table named by the variant, for example
        // GamePlayHard_1, so the test follows the shipped data when it is rebalanced.
        const auto row =
            TableReader::Rows<TableGameplay>(std::string("GamePlay") + c.variant + "_1").at(c.level);
        EXPECT_EQ(GameSetting::Goal1, row.Goal1);
        EXPECT_EQ(GameSetting::Level, c.level);
    }
    // The two variants really differ at those levels, so the goals above tell them apart.
    EXPECT_NE(TableReader::Rows<TableGameplay>("GamePlayHard_1").at(unlock).Goal1,
              TableReader::Rows<TableGameplay>("GamePlayNormal_1").at(unlock).Goal1);
}

TEST_F(LevelLoader, EndlessReadsTheEndlessTablesAndKeepsTheVariant) {
    world.SetPlayer(50, 1);
    GameSetting::TypeDatabase = "Hard";
    world.data->m_DataCurrency().TypeDatabase(2);
    // The flag has to be set before the load, since it decides which tables are read.
    GameSetting::IsEndLess = true;
    GameSetting::INTEndLess = 1;
    ConnectDB::LoadInfoLevel(1);
    EXPECT_EQ(GameSetting::Mode, 6);
    EXPECT_EQ(GameSetting::TypeDatabase, "Hard");
    EXPECT_EQ(world.data->m_DataCurrency().TypeDatabase(), 2);
}

TEST_F(LevelLoader, AMissingRowKeepsThatTablesPreviousValues) {
    world.Override("GamePlayHard_1", R"({"24": {"Level": 24, "Mode": 0, "Goal1": 100, "SpeedCleanBed": 2.5},
                                         "25": {"Level": 25, "Mode": 1, "Goal1": 300, "Time": 120}})");
    world.Override("TimeCusHard_1", R"({"24": {"TimeWait": 30}, "25": {"TimeWait": 20}})");
    world.Override("CusOrderHard_1", R"({"24": {"AllCus": 7, "Check": 1, "TypeCus": [6, 1, 0],
                                                "List_ID_Order": [1, 2], "NumOrder": [1, 0, 0], "CusOrder": [7, 0, 0]}})");
    // One purchase at this level selects the Hard tables, the ones replaced above.
    world.SetPlayer(25, 1);
    ConnectDB::LoadInfoLevel(24);
    EXPECT_FLOAT_EQ(GameSetting::SpeedCleanBed, 2.5f);
    ConnectDB::LoadInfoLevel(25);
    EXPECT_EQ(GameSetting::Mode, 1);
    EXPECT_EQ(GameSetting::Goal1, 300);
    EXPECT_FLOAT_EQ(GameSetting::TimeWait, 20.0f);
    // A field missing from a row that exists differs from a missing row: the field takes its
    // default, 1.5, and level 24's 2.5 is not carried over.
    EXPECT_FLOAT_EQ(GameSetting::SpeedCleanBed, 1.5f);  // the row omits it: the row's own default
    EXPECT_EQ(GameSetting::AllCus, 7);                  // no order row for 25: level 24's values stay
    EXPECT_EQ(GameSetting::Check, 1);
    EXPECT_EQ(GameSetting::List_ID_Order, (std::vector<int>{1, 2}));

    ConnectDB::LoadInfoLevel(99);  // in no table: nothing changes
    EXPECT_EQ(GameSetting::Goal1, 300);
    EXPECT_EQ(GameSetting::AllCus, 7);
}

// A chosen level starts from a clean run: nothing the previous level left behind (flags, tallies,
// boosters, rewards, the spawner's lists and waits, the driver's use counters) reaches it, whichever
// class names the field. A choice whose tables fail leaves the run as it was.
TEST_F(LevelLoader, ChoosingALevelStartsFromACleanRun) {
    // Writes through four classes on purpose: the comparisons with run_ below hold only if these
    // fields are all part of the one LevelRun.
    auto playSome = [] {
        GameSetting::isPlayGame = GameSetting::isEndGame = true;
        GameSetting::totalSmile = 9;
        GameSetting::countCleanBed = 4;
        GameSetting::rewardCoin = 120;
        GameSetting::collectedKey = 2;
        GameSetting::isUsingRocket = true;
        GameSetting::TimeBoostFreeze = 3;
        GameSetting::watchedAdsNMC = true;
        GameSetting::Event_TimePlayNew = kEarliestTime + std::chrono::hours(5);
        CusController::lstNewPatient = {17, 45};
        CusController::TimeWait_Cus = 30;
        GameController::numUsingFreeze = 2;
        ManageBoostLevel::isInfinityBoost3 = true;
    };
    world.SetPlayer(1, 0);
    playSome();
    // Guards the check after the load: if playSome left the run equal to a fresh one, that check
    // would prove nothing.
    ASSERT_FALSE(GameSetting::run_ == LevelRun{});
    ConnectDB::LoadInfoLevel(1);
    EXPECT_TRUE(GameSetting::run_ == LevelRun{});
    EXPECT_EQ(GameSetting::Level, 1);

    playSome();
    const LevelRun played = GameSetting::run_;
    world.Override("GamePlayNormal_1", R"({"1": 5})");
    // The table is valid JSON, but its row is a number. The load must fail before the run is
    // reset, or the comparison with the saved copy breaks.
    EXPECT_THROW(ConnectDB::LoadInfoLevel(1), LevelLoadError);
    EXPECT_TRUE(GameSetting::run_ == played);
    // The run is static, so it is cleared by hand to keep the played values out of later tests.
    GameSetting::run_ = {};
}

TEST_F(LevelLoader, HospitalEconomyIsTruncatedTowardZero) {
    world.Override("Hospital",
                   R"({"1": [{"ID": 1, "CoinBed": 12.7, "SpeedDoctor": 3.25, "SpeedDoctorNPC": 2.9,
                                          "CoinCusFinishBed": -1.5}]})");
    world.SetPlayer(1, 0);
    ConnectDB::LoadInfoLevel(1);
    // The negative value tells truncation from rounding down: -1.5 becomes -1, where a floor would
    // give -2. SpeedDoctorNPC loses its fraction although it is stored as a float, 2.9 to 2.0,
    // while SpeedDoctor keeps its 3.25.
    EXPECT_EQ(GameSetting::CoinBed, 12);
    EXPECT_FLOAT_EQ(GameSetting::SpeedMove, 3.25f);
    EXPECT_FLOAT_EQ(GameSetting::SpeedDoctorNPC, 2.0f);
    EXPECT_EQ(GameSetting::CoinCusFinishBed, -1);
    EXPECT_EQ(world.config->tableHospitals.at(1).size(), 1u);  // the manager's table is reread too

    world.SetPlayer(1, 0, 2);  // the table has no hospital 2
    EXPECT_THROW(ConnectDB::LoadInfoLevel(41), TableLoadError);
}

// One failing table of a level choice leaves every value of the previous level, whichever table it is.
TEST_F(LevelLoader, AFailingTableLeavesThePreviousLevelAsItWas) {
    const int unlock = world.config->tableGameConfigTypeDatabase.LevelUnlock;
    const char* broken[] = {"GamePlayHard_1", "CusOrderHard_1", "TimeCusHard_1", "Tutorials1", "Hospital"};
    for (const char* table : broken) {
        world.SetPlayer(1, 0);
        // Each round first loads a good Normal level 1, so the values saved next are known to come
        // from a complete load.
        ConnectDB::LoadInfoLevel(1);
        const int goal = GameSetting::Goal1, allCus = GameSetting::AllCus, coinBed = GameSetting::CoinBed;
        const float timeWait = GameSetting::TimeWait;
        const auto tutorials = TutorialManage::TutorialGamePlay.size();
        const auto hospitals = world.config->tableHospitals.size();

        world.Override(table, R"({"1": 5})");
        // With the switch to Hard due, a variant stored before all the tables are read would show
        // up in the TypeDatabase checks below.
        world.SetPlayer(unlock, 1);  // would switch to the Hard tables
        // A try block instead of EXPECT_THROW, because the exception's table name and message are
        // checked too.
        try {
            ConnectDB::LoadInfoLevel(unlock);
            ADD_FAILURE() << table << " was read";
        } catch (const LevelLoadError& e) {
            EXPECT_EQ(e.Table(), table);
            // Catches a message wrapped twice, where the prefix naming the table is followed by a
            // second one.
            EXPECT_EQ(std::string(e.what()).find("table \"" + std::string(table) + "\": table"),
                      std::string::npos)
                << "named once: " << e.what();
        }
        EXPECT_EQ(GameSetting::TypeDatabase, "Normal") << table;
        EXPECT_EQ(world.data->m_DataCurrency().TypeDatabase(), 1) << table;
        EXPECT_EQ(GameSetting::Level, 1) << table;
        EXPECT_EQ(GameSetting::Goal1, goal) << table;
        EXPECT_EQ(GameSetting::AllCus, allCus) << table;
        EXPECT_FLOAT_EQ(GameSetting::TimeWait, timeWait) << table;
        EXPECT_EQ(GameSetting::CoinBed, coinBed) << table;
        EXPECT_EQ(TutorialManage::TutorialGamePlay.size(), tutorials) << table;
        EXPECT_EQ(world.config->tableHospitals.size(), hospitals) << table;
        // Puts the table back so that the next round has a single broken table and the error can
        // only name that one.
        world.Restore(table);
    }
}

TEST_F(LevelLoader, ItemsAreKeyedByPositionInFileOrder) {
    world.Override("LevelUnlock_Hosp3", R"({"1": [{"ID": 9, "Name": "A", "Lv_unlock": 5, "ID_Order": 11},
                                                  {"ID": 4, "Name": "B"}, {"ID": 7, "Name": "C"}]})");
    ConnectDB::LoadInfoItem(3);
    ASSERT_EQ(GameSetting::_LoadInfoItem.size(), 3u);
    // The keys are 0, 1 and 2 in the order of the rows, whatever their IDs (9, 4, 7), so
    // reordering the file changes which item a key finds.
    EXPECT_EQ(GameSetting::_LoadInfoItem.at(0).ID_Item, 9);
    EXPECT_EQ(GameSetting::_LoadInfoItem.at(0).Lv_unlock_Item, 5);
    EXPECT_EQ(GameSetting::_LoadInfoItem.at(0).ID_Order_Item, 11);
    EXPECT_EQ(GameSetting::_LoadInfoItem.at(1).Name_Item, "B");
    EXPECT_EQ(GameSetting::_LoadInfoItem.at(2).ID_Item, 7);

    world.Override("LevelUnlock_Hosp3", R"({"2": []})");
    // The rows are expected under key "1" even for hospital 3, whose number is already in the
    // table's name. A table holding only "2" is an error, not an empty list.
    EXPECT_THROW(ConnectDB::LoadInfoItem(3), TableLoadError);
}

// Doctor counts persist between loads, so each case builds its own world instead of using the
// fixture. The suite has its own name because GoogleTest does not allow TEST and TEST_F to share
// one.
TEST(LevelLoaderDoctors, DoctorsAreToppedUpToWhatTheLevelIsDue) {
    struct Case {
        int level, first, second;
    } cases[] = {{12, 2, 1}, {10, 1, 1}, {5, 1, 0}};
    for (const auto& c : cases) {
        test::TableWorld fresh;
        fresh.Override("UnlockDoctor", R"({"1": [{"ID": 1, "Lv_unlock": 0, "LevelUnlockBs": 10},
                                                 {"ID": 2, "Lv_unlock": 5, "LevelUnlockBs": 20}]})");
        fresh.SetPlayer(c.level, 0);
        ConnectDB::LoadInfoDoctor(1);
        // Both thresholds must be passed, not just reached. Doctor 1 has thresholds 0 and 10, so
        // level 10 gives one and level 12 gives two; doctor 2 starts at 5, so level 5 gives none.
        EXPECT_EQ(GameData::GetDataDoctor(1).numDoctor, c.first) << "level " << c.level;
        EXPECT_EQ(GameData::GetDataDoctor(2).numDoctor, c.second) << "level " << c.level;
        // Here 1 is the position of the second row, whereas GetDataDoctor above takes the doctor's
        // ID.
        EXPECT_EQ(GameSetting::_LoadInfoDoctor.at(1).Lv_UnlockBs, 5);
        EXPECT_EQ(GameSetting::_LoadInfoDoctor.at(1).LevelUnlockBs, 20);
        // Loading raises the count to what is due and doesn't add to it, so repeating the call
        // must not hand out another doctor.
        ConnectDB::LoadInfoDoctor(1);  // nothing more is due
        EXPECT_EQ(GameData::GetDataDoctor(1).numDoctor, c.first);
    }
}

TEST_F(LevelLoader, MinigameAndRushRowsCopyOnlyWhenPresent) {
    ConnectDB::LoadInfoMiniGamePullPin(8);
    const auto pin = TableReader::Rows<TableinfoMiniGamePullPin>("Minigame_PullPin").at(8);
    EXPECT_EQ(GameSetting::IDLevelMiniGame, pin.Level);
    EXPECT_EQ(GameSetting::PinLevel, pin.LevelMode);
    EXPECT_EQ(GameSetting::RewardNum, pin.NumReward);
    // A marker value: if the load of the absent level 999 wrote anything here, even a default, the
    // 77 would be gone.
    GameSetting::PinGoal = 77;
    ConnectDB::LoadInfoMiniGamePullPin(999);
    EXPECT_EQ(GameSetting::PinGoal, 77);

    ConnectDB::LoadInfoMiniGameEndless(2);
    EXPECT_EQ(GameSetting::M_Mode, 6);
    EXPECT_FALSE(GameSetting::E_TimeWait.empty());
    ConnectDB::LoadInfoEmergencyRush(3);
    EXPECT_EQ(GameSetting::Event_Goal.size(), 4u);
    // The same kind of marker for the rush rows, set after the good load so that row 3's own mode
    // can't hide a stray write.
    GameSetting::Event_Mode = -5;
    ConnectDB::LoadInfoEmergencyRush(42);
    EXPECT_EQ(GameSetting::Event_Mode, -5);

    ConnectDB::LoadInfoAdsUpgrade();
    ASSERT_EQ(GameSetting::_LoadInfoAdsUpgrade.size(), 5u);
    EXPECT_EQ(GameSetting::_LoadInfoAdsUpgrade.at(1).Name, "NurseSpeed");
    EXPECT_GT(GameSetting::_LoadInfoAdsUpgrade.at(4).RewardAds, 0);
}

}  // namespace
}  // namespace game
