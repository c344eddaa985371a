// Rules that read the built-in configuration tables: the lives cap, the win-streak gate, level
// totals, the full-upgrade test and season-pass level-ups.
#include <string>

#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/map/HeartController.h"
#include "game/map/TableHospitals.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/game/core/rules/RulesWorld.h"

namespace game {
namespace {

// Adds a loaded GameConfigManager to the shared rules world. Tests change single table fields
// through config, and the rule under test sees the new value at its next call.
class ConfigRulesTest : public rulestest::RulesWorld {
protected:
    void SetUp() override {
        RulesWorld::SetUp();
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        // A failed ASSERT in SetUp keeps the test body from running, so no rule is tried on tables
        // that did not load.
        ASSERT_TRUE(config->IsLoaded()) << config->LoadError();
    }
    GameConfigManager* config = nullptr;
};

TEST_F(ConfigRulesTest, LifeRewardsStopAtTheMaximum) {
    const int max = HeartController::GetMaxHeart();
    // With a maximum above 2, the first reward (1 + 1 = 2) stays under it and shows plain adding.
    // The second would reach 2 + max and is cut back to max.
    ASSERT_GT(max, 2);
    model().currency.CurrentHeart(1);
    GameUtils::SaveGameRewardType(REWARD_TYPE::HEART, 1, "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(model().currency.CurrentHeart(), 2);
    GameUtils::SaveGameRewardType(REWARD_TYPE::HEART, max, "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(model().currency.CurrentHeart(), max);
}

TEST_F(ConfigRulesTest, AFreshInstallStartsWithTheMaximumAtTheTimeOfTheFirstRead) {
    // Two different maximums, 7 and then 9, tell a stored value from one looked up again at each
    // read.
    config->tableGameConfig.MaxHeart = 7;
    EXPECT_EQ(model().currency.CurrentHeart(), 7);
    config->tableGameConfig.MaxHeart = 9;
    EXPECT_EQ(model().currency.CurrentHeart(), 7) << "the first read stored it";
}

TEST_F(ConfigRulesTest, TheWinStreakOpensAtItsUnlockLevel) {
    // The feature also has a switch. It is on here so that the level alone decides, and is turned
    // off at the end to show that the level is not enough.
    config->tableGameConfig.ControlStreakreward = 1;
    const int unlock = config->tableLevelUnlockFeature.LevelUnlockWinStreak;
    // One level short stays closed; reaching the unlock level exactly is enough.
    world(1).Level(unlock - 1);
    EXPECT_FALSE(GameSetting::CanShowButtonWinStreak());
    world(1).Level(unlock);
    EXPECT_TRUE(GameSetting::CanShowButtonWinStreak());
    EXPECT_TRUE(GameSetting::CanShowPopupWinStreak());
    EXPECT_FALSE(GameSetting::CanShowPopupWinStreakReward());
    // The reward popup needs this mark on top of the conditions for the button.
    model().currency.IsCheckClaimWinStreakReward(1);
    EXPECT_TRUE(GameSetting::CanShowPopupWinStreakReward());
    config->tableGameConfig.ControlStreakreward = 0;
    EXPECT_FALSE(GameSetting::CanShowButtonWinStreak());
}

TEST_F(ConfigRulesTest, LevelTotalsFollowTheHospitalTable) {
    const auto& rows = *config->tableHospitals.Find(1);
    // Both sums below read rows[1].
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(GameSetting::TotalLevelHos(0), 0);
    // Rows count from 0 and hospitals from 1, so hospital 2 is rows[1]. Its total adds the
    // UnlockLevel, which the sum of completed levels below leaves out.
    EXPECT_EQ(GameSetting::TotalLevelHos(2), rows[1].TotalLevel + rows[1].UnlockLevel);
    world(1).HospitalUnlocked(2);
    EXPECT_EQ(GameSetting::TotalLevelComplete(), rows[0].TotalLevel + rows[1].TotalLevel);
}

TEST_F(ConfigRulesTest, FullUpgradeNeedsEveryItemAtItsMaximumRank) {
    GameSetting::IDHospital(1);
    EXPECT_FALSE(GameUtils::CheckFullUpgrade());
    const UpgradeData table = UpgradeData::LoadLocalCfg(1);
    // Pairs each list of the table with the start of the key its ranks are stored under, so one
    // loop can fill them all.
    const std::pair<const std::vector<UpgradeItemData>*, const char*> lists[] = {
        {&table.Nurse, "RankNurseItem"},           {&table.Doctor, "RankDoctorItem"},
        {&table.AutoDevice, "RankAutoDeviceItem"}, {&table.Device, "RankDeviceItem"},
        {&table.Revenue, "RankRevenueItem"},       {&table.Patience, "RankPatienceItem"}};
    // Stays null if the lists are all empty. In that case the full-upgrade check would prove
    // nothing, so the test stops before it.
    const UpgradeItemData* last = nullptr;
    for (const auto& [items, key] : lists)
        for (const UpgradeItemData& item : *items) {
            // The key is the list's prefix, the hospital number and the item id: a nurse item with
            // id 3 in hospital 1 is stored as RankNurseItem13.
            data->GetDataHospital(1).SetFloat(key + std::string("1") + std::to_string(item.ID),
                                              static_cast<float>(item.MaxRank));
            last = &item;
        }
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(GameUtils::CheckFullUpgrade());
    // One item a rank short (a fraction does not round up) spoils it.
    data->GetDataHospital(1).SetFloat("RankPatienceItem1" + std::to_string(table.Patience.back().ID),
                                      table.Patience.back().MaxRank - 0.5f);
    EXPECT_FALSE(GameUtils::CheckFullUpgrade());
}

TEST_F(ConfigRulesTest, SeasonPointsPassTheLevelsTheyPayFor) {
    const auto& rows = config->tableSSPReward.datas;
    // A third row means that level 2 is not the end of the table, so the rise stops for want of
    // points and not of levels.
    ASSERT_GE(rows.size(), 3u);
    const int id = SeasonPassManager::ID();
    GameUtils::SaveGameRewardType(REWARD_TYPE::POINT_SSP, 1, "Test", TYPE_ECONOMY::EARN, "",
                                  false);  // opens the record
    // One point is already there, so the sum is one more than the first two levels cost. If they
    // cost 10 and 20, 31 points go down to 21 and then to 1: level 2 with a score of 1.
    GameUtils::SaveGameRewardType(REWARD_TYPE::POINT_SSP, rows[0].Point + rows[1].Point, "Test",
                                  TYPE_ECONOMY::EARN, "", false);
    const SSPRecord record = model().seasonPass.GetSSPData(id);
    EXPECT_EQ(record->Level, 2);
    EXPECT_EQ(record->Score, 1);
}

}  // namespace
}  // namespace game
