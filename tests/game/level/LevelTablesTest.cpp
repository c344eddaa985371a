// The level reward table and the hospital instance: file order, the booking rule, load failures, the
// screen-shape scale and the play-time counter.
#include "engine/render/Screen.h"
#include "game/core/TableReader.h"
#include "game/level/ManagerHospital.h"
#include "game/level/TableRewardLevel.h"
#include "tests/game/core/tables/TableTestEnv.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::GameSetting;
using leveltest::LevelTest;

class RewardTableTest : public LevelTest {
public:
    // The sandbox's teardown resets the world; the configuration comes back for the booking.
    game::TableRewardLevel Load(const std::string& text) {
        // Locals are destroyed in reverse order, so this one, declared before the sandbox, runs
        // its destructor after the sandbox's teardown. That holds on a throw too, so a failing
        // load also leaves a GameConfigManager behind.
        struct Restore {
            ~Restore() {
                engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
            }
        } restore;
        game::test::TableSandbox sandbox(true);
        sandbox.WriteBuiltIn(game::TableRewardLevel::TABLE_NAME, text);
        return game::TableRewardLevel::LoadLocalCfg();
    }
};

TEST_F(RewardTableTest, RowsKeepFileOrderAndBookCoinsGemsAndKeysByTheGoalSwitch) {
    const game::TableRewardLevel table =
        Load(R"({"3": {"ID": 3, "ListIDreward": [1, 1, 63, 3], "NunReward": [100, 50, 2, 1, 9]},
              "1": {"ID": 1, "ListIDreward": [2], "NunReward": [4]},
              "2": {"ID": 2, "ListIDreward": [], "NunReward": []}})");
    // The rows come back as 3, 1, 2, the order of the text rather than of the keys, and the row
    // with two empty lists is kept.
    ASSERT_EQ(table.datas.size(), 3u);
    EXPECT_EQ(table.datas[0].ID, 3);
    EXPECT_EQ(table.datas[1].ID, 1);
    EXPECT_EQ(table.datas[2].ID, 2);
    ASSERT_EQ(table.datas[0].Rewards.size(), 4u);  // the extra amount is ignored
    EXPECT_EQ(table.datas[0].Rewards[2].quantity, 2);

    for (int control : {0, 1}) {
        SCOPED_TRACE(control);
        config().tableGameConfig.ControlObjDifficult = control;
        // Booking adds to these static counters, so each pass starts from zero; without this the
        // second pass would read 300 coins.
        GameSetting::rewardCoin = GameSetting::rewardGem = GameSetting::collectedKey = 0;
        game::TableRewardLevel::AddRewardLevel(table.datas[0]);
        game::TableRewardLevel::AddRewardLevel(table.datas[1]);
        game::TableRewardLevel::AddRewardLevel(table.datas[2]);
        // Row 3 pays id 1 twice, 100 + 50 = 150 coins, and row 1 pays 4 gems through id 2. Id 63
        // carries the 2 keys, which count when the switch is 1 and not when it is 0.
        EXPECT_EQ(GameSetting::rewardCoin, 150);
        EXPECT_EQ(GameSetting::rewardGem, 4);
        EXPECT_EQ(GameSetting::collectedKey, control == 1 ? 2 : 0);
    }
}

TEST_F(RewardTableTest, AShortAmountListOrABrokenTextFailsTheWholeLoad) {
    // The first text names two rewards but one amount; the second has a string where the id list
    // belongs.
    for (const char* text : {R"({"1": {"ID": 1, "ListIDreward": [1, 2], "NunReward": [5]}})",
                             R"({"1": {"ID": 1, "ListIDreward": "coins"}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Load(text), game::TableLoadError);
    }
}

class HospitalTest : public LevelTest {};

TEST_F(HospitalTest, TheHospitalScaleFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float scale;
    };
    // The width-to-height ratios are 1.25, about 1.33, 1.78 and 2.17, so the expected scale grows
    // with the ratio.
    for (const Case& c :
         {Case{1250, 1000, 0.6f}, Case{1024, 768, 0.77f}, Case{1920, 1080, 1.f}, Case{2340, 1080, 1.06f}}) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(game::ManagerHospital::GetHospitalScale().x, c.scale) << c.w << "x" << c.h;
    }
}

TEST_F(HospitalTest, BuildsTheCurrentHospitalScaledAndCountsOnePlayCounter) {
    leveltest::HospitalResources files({2});
    engine::Screen::SetSize(1024, 768);
    auto* hospitals = engine::GameObject::Create("Gameplay")->AddComponent<game::ManagerHospital>();
    Frame();
    GameSetting::IDHospital(2);
    engine::GameObject* built = hospitals->InsHos();
    ASSERT_NE(built, nullptr);
    EXPECT_FLOAT_EQ(built->transform().localScale().y, 0.77f);
    Frame();
    EXPECT_NE(game::GameController::Instance(), nullptr);

    // The second call must not start another counter. After 3.05 s the value is 4, which fits one
    // count at the start and one at each of seconds 1, 2 and 3; the extra 0.05 s carries the wait
    // past the third.
    hospitals->CountTimePlayLevel();
    hospitals->CountTimePlayLevel();
    GameSetting::isPauseGame = true;  // the counter runs on real time, through pauses
    Wait(3.05f);
    EXPECT_EQ(game::ManagerHospital::timePlayLevel, 4);

    GameSetting::IDHospital(5);  // no bundle loaded
    EXPECT_EQ(hospitals->InsHos(), nullptr);
}

}  // namespace
