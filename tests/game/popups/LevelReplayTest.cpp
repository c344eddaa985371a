// The endless level's values, stepped up once per new endless level, and the replay of the current
// level from a level-end popup.
#include "game/level/GameController.h"
#include "game/level/GoalController.h"
#include "game/level/ManagerHospital.h"
#include "game/popups/LeastPopup.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::GameSetting;

// Works on the int table that keeps endless progress under keys ending in the hospital number, so
// "Cus_EndLess" for hospital 2 is "Cus_EndLess2". Each test sets the static GameSetting values,
// fills the table where a saved level is wanted, calls SetInforEndLessLevel and then compares both
// sides, because the call must leave the settings and the table in agreement.
class EndlessValuesTest : public popuptest::PopupTest {
public:
    static constexpr int kHospital = 2;
    game::TableEndLess& store() { return game::DataManager::GetDataModel()->tableEndLess; }
    int Stored(const std::string& key) { return store().GetInt(key + std::to_string(kHospital)); }
    void Store(const std::string& key, int value) { store().SetInt(key + std::to_string(kHospital), value); }
    // The current level row's values, which the first endless level starts from.
    static void LevelRow(int type) {
        GameSetting::Type = type;
        GameSetting::Cus = 20;
        GameSetting::Goal1 = 100;
        GameSetting::Goal2 = 200;
        GameSetting::Goal3 = 300;
        GameSetting::Difficulty = 1;
        GameSetting::Num = 4;
    }
    void SetUp() override {
        PopupTest::SetUp();
        // Selects the hospital whose number Store and Stored append. With another one selected,
        // the opener would look under keys these tests do not write.
        GameSetting::IDHospital(kHospital);
    }
};

TEST_F(EndlessValuesTest, ANewEndlessLevelStepsTheValuesUp) {
    struct Case {
        int type;
        int newLevel;
        int goal1, goal3;
        int difficulty;
    };
    // Goal type 1 is coins (+100), 2 patients (+1), 3 keeps the level's goals; every fifth level is
    // harder.
    for (const Case& c : {Case{1, 5, 600, 600, 3}, Case{2, 5, 501, 501, 3}, Case{1, 6, 600, 600, 2},
                          Case{3, 6, 100, 300, 2}}) {
        // The row's goals (100, 200, 300) differ from the stored 500, so the result shows its
        // source: 600 is 500 + 100, 501 is 500 + 1, while type 3 keeps the row's 100 and 300.
        LevelRow(c.type);
        Store("Level_EndLessNew", c.newLevel);
        // Old one behind new marks a level whose values have not been stepped yet. The call brings
        // old up to new, which is what stops a second step for the same level.
        Store("Level_EndLessOld", c.newLevel - 1);
        Store("Cus_EndLess", 30);
        Store("Goal_EndLess", 500);
        // Goes from 2 to 3 at level 5 but stays 2 at level 6, while the customers (30 to 31) and
        // Num (7 to 8) rise in every case.
        Store("Difficulty_EndLess", 2);
        Store("Num_EndLess", 7);
        opener().SetInforEndLessLevel();
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " level " << c.newLevel);
        EXPECT_EQ(GameSetting::AllCus, 31);
        EXPECT_EQ(GameSetting::Cus, 31);
        EXPECT_EQ(GameSetting::Goal1, c.goal1);
        EXPECT_EQ(GameSetting::Goal3, c.goal3);
        EXPECT_EQ(GameSetting::Num, 8);
        EXPECT_EQ(GameSetting::Difficulty, c.difficulty);
        EXPECT_EQ(Stored("Difficulty_EndLess"), c.difficulty);
        EXPECT_EQ(Stored("Level_EndLessOld"), c.newLevel);
        EXPECT_EQ(Stored("Cus_EndLess"), 31);
        // A single goal is stored for all three. For type 3 it is the row's third goal, so 300
        // replaces the old 500.
        EXPECT_EQ(Stored("Goal_EndLess"), c.goal3);
        EXPECT_EQ(Stored("Num_EndLess"), 8);
    }
}

TEST_F(EndlessValuesTest, FirstEndlessLevelStartsFromTheLevelRowAndStoresIt) {
    LevelRow(1);
    // Nothing has been stored for this hospital, so the row's values are taken as they are,
    // without a step: 20 customers stay 20 and Num stays 4.
    opener().SetInforEndLessLevel();
    EXPECT_EQ(GameSetting::LvEndLessNew, 1);
    EXPECT_EQ(GameSetting::LvEndLessOld, 1);
    EXPECT_EQ(GameSetting::Cus, 20);
    EXPECT_EQ(GameSetting::Goal1, 300);  // all three goals take the hardest one
    EXPECT_EQ(GameSetting::Num, 4);
    EXPECT_EQ(Stored("Cus_EndLess"), 20);
    EXPECT_EQ(Stored("Goal_EndLess"), 300);
    EXPECT_EQ(Stored("Difficulty_EndLess"), 1);
}

TEST_F(EndlessValuesTest, ReplayingTheSameEndlessLevelChangesNothing) {
    LevelRow(1);
    Store("Level_EndLessNew", 5);
    Store("Level_EndLessOld", 4);
    for (const char* key : {"Cus_EndLess", "Goal_EndLess", "Difficulty_EndLess", "Num_EndLess"})
        Store(key, 9);
    opener().SetInforEndLessLevel();
    // The first call takes the step for level 5, so its result is the baseline. Comparing the
    // whole int table as JSON also catches a changed or added key that no single check names.
    const std::string firstSave = store().IntValuesToJson();
    opener().SetInforEndLessLevel();
    EXPECT_EQ(store().IntValuesToJson(), firstSave);
    // One step from the stored 9 and no more: 9 + 1 customers, 9 + 100 coins for the goal, 9 + 1
    // for Num. A second step would give 11, 209 and 11.
    EXPECT_EQ(GameSetting::Cus, 10);
    EXPECT_EQ(GameSetting::Goal2, 109);
    EXPECT_EQ(GameSetting::Num, 10);
}

class ReplayTest : public popuptest::PopupTest {};

TEST_F(ReplayTest, LevelOneSwitchesToPlayAndCountsTheFirstRewardRowBeforeTheLevelPopup) {
    GameSetting::IDHospital(1);
    game::DataManager::GetDataModel()->GetDataWorldmap(1).Level(1);
    auto* config = game::GameConfigManager::Instance();
    config->tableGameConfig.ControlObjDifficult = 1;
    config->tableRewardLevel.datas.assign(1, {});
    // The first argument picks the kind of reward and the second is the amount: kind 1 ends up as
    // 120 coins, kind 2 as 3 gems and kind 63 as 2 keys.
    config->tableRewardLevel.datas[0].Rewards = {
        game::GameRewardItem::CreateNew(1, 120, 0), game::GameRewardItem::CreateNew(2, 3, 0),
        game::GameRewardItem::CreateNew(63, 2, 0), game::GameRewardItem::CreateNew(3, 5, 0)};
    GameSetting::rewardCoin = 10;  // left by the previous level: loading this one's tables drops it
    GameSetting::rewardGem = 4;
    config->tableLevelUnlockFeature.Level_unlock_Upgrade = 5;
    leveltest::HospitalResources hospitals({1});
    engine::GameObject::Create("Gameplay")->AddComponent<game::ManagerHospital>();
    Frame();
    opener().InitSellectGamePlay();
    Frame();
    ASSERT_NE(game::GameController::Instance(), nullptr);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::GAMEPLAY);
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    EXPECT_FALSE(GameSetting::isPlayGame);
    EXPECT_EQ(GameSetting::rewardCoin, 120);
    EXPECT_EQ(GameSetting::rewardGem, 3);
    EXPECT_EQ(GameSetting::collectedKey, 2);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->popupName(), game::UIConstants::UIGoal);
    // Level 1 has no level popup: its goal popup closes by a tap anywhere.
    auto* goal = dynamic_cast<game::GoalController*>(Top());
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->btnOutside->gameObject()->activeInHierarchy());
}

TEST_F(ReplayTest, ALevelTableThatFailsBringsBackTheTopBarAndAWarning) {
    GameSetting::IDHospital(1);
    game::DataManager::GetDataModel()->GetDataWorldmap(1).Level(3);
    leveltest::HospitalResources hospitals({1});
    engine::GameObject::Create("Gameplay")->AddComponent<game::ManagerHospital>();
    Frame();
    // The enciphered data mode over the plain built-in tables: the level tables do not decipher.
    struct Mode {
        // Puts the plain mode back when the test returns, also when an ASSERT leaves it early. The
        // mode is static and would otherwise carry over into later tests.
        ~Mode() { GameSetting::_stateDatabase = game::STATEDATABASE::DEV; }
    } restore;
    // Switched only after the hospital manager has had its frame in the plain mode, so that it is
    // the replay's level load that meets the mismatch.
    GameSetting::_stateDatabase = game::STATEDATABASE::LIVE;
    game::TopbarManager::ShowTopbarMap(1);
    opener().InitSellectGamePlay();  // hides the top bar before it loads the level
    Frame();
    EXPECT_TRUE(game::TopbarManager::Shown());
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->popupName(), game::UIConstants::UIWarning);
}

}  // namespace
