// The upgrade table's loading and the stats and saved values the level reads through GameData.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GameUtils.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeRules.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/game/upgrade/UpgradeTestKit.h"

namespace {

using game::GameData;
using game::GameSetting;
using game::UpgradeData;
using game::UpgradeRules;
using upgradetest::Row;

// Adds nothing to the kit's fixture but a suite name of its own.
class GameDataTest : public upgradetest::UpgradeTest {};

TEST_F(GameDataTest, AnEmptySaveReadsEveryRankAsOneAndStoresIt) {
    const char* prefixes[] = {GameData::kRankNurse,  GameData::kRankDoctor,  GameData::kRankAutoDevice,
                              GameData::kRankDevice, GameData::kRankRevenue, GameData::kRankPatience};
    for (const char* prefix : prefixes) {
        const std::string key = GameData::RankKey(prefix, 1, 2);
        // The key must be absent first, or finding it after the read would not show that the read
        // stored it.
        ASSERT_FALSE(hospital().HasKey(key)) << key;
        EXPECT_EQ(GameData::GetRankUpgrade(key, 1), 1.f) << key;
        EXPECT_TRUE(hospital().HasKey(key)) << key;
        EXPECT_EQ(hospital().GetFloat(key), 1.f) << key;
    }
    EXPECT_EQ(GameData::RankKey(GameData::kRankNurse, 1, 2), "RankNurseItem12");
    // Reading is not buying.
    EXPECT_EQ(CountUpgrade(), 0);
    // With all ranks at 1 these are the first entries of the nurse's lists: 2 trays and a speed of
    // 3.
    EXPECT_EQ(GameData::GetNumTray(), 2);
    EXPECT_EQ(GameData::GetSpeedNurse(), 3.f);
    // The three-argument read goes to the hospital named.
    EXPECT_EQ(GameData::GetRankUpgrade("RankDeviceItem21", 1, 2), 1.f);
    EXPECT_TRUE(data().GetDataHospital(2).HasKey("RankDeviceItem21"));
}

// The counter goes by calls: neither the key nor the size of the rank matters, so two calls give
// 2. Tests that write the rank with SetFloat leave the counter alone.
TEST_F(GameDataTest, SetRankUpgradeCountsEveryPurchase) {
    GameData::SetRankUpgrade("RankDeviceItem11", 2);
    GameData::SetRankUpgrade("anything", 7);
    EXPECT_EQ(CountUpgrade(), 2);
    EXPECT_EQ(hospital().GetFloat("RankDeviceItem11"), 2.f);
}

// The base is multiplied once for each rank above the first, always with the percent of the
// current rank. Rank 3 gives 3 x 1.2 x 1.2 = 4.32, not 3 x 1.1 x 1.2 = 3.96.
TEST_F(GameDataTest, NurseSpeedCompoundsTheCurrentRanksPercentAndStopsAtTheListsEnd) {
    // Speed list [3, 10, 20]: rank 3 is 3 x 1.2^2; ranks past the list count as its last rank.
    struct Case {
        float rank, speed;
    } cases[] = {
        {1, 3.f}, {2, 3.f * 1.1f}, {3, 3.f * 1.2f * 1.2f}, {4, 3.f * 1.2f * 1.2f}, {9, 3.f * 1.2f * 1.2f}};
    for (const Case& c : cases) {
        hospital().SetFloat("RankNurseItem12", c.rank);
        EXPECT_NEAR(GameData::GetSpeedNurse(), c.speed, 1e-5) << "rank " << c.rank;
    }
    GameSetting::MoreAdsNurseSpeed = 50;
    // The rank is still 9 from the last case and counts as 3, so the extra is 50 percent of 4.32,
    // which is 2.16.
    EXPECT_NEAR(GameData::GetMoreAdsNurseSpeed(), 3.f * 1.44f / 2, 1e-5);
}

TEST_F(GameDataTest, TraysFollowTheRankAndAreCappedAtTheList) {
    struct Case {
        float rank;
        // The list is 2, 3, 4 and the rank is held between 1 and 3: 40 reads the last entry, while
        // 0 and -3 read the first.
        int trays;
    } cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 4}, {40, 4}, {0, 2}, {-3, 2}};
    for (const Case& c : cases) {
        hospital().SetFloat("RankNurseItem11", c.rank);
        EXPECT_EQ(GameData::GetNumTray(), c.trays) << "rank " << c.rank;
    }
}

TEST_F(GameDataTest, DeviceRanksRaiseTheSlotsThenCutTheTime) {
    // The first entries, 2 slots and 10 seconds, are the values of rank 1. Ranks 2 and 3 take the
    // next slot counts, and ranks 4 and 5 use the remaining percents: 10 x 0.8 = 8, then 8 x 0.8 =
    // 6.4.
    const game::UpgradeItemData row = Row("Device", 1, 5, {2, 3, 4}, {10, 20, 20}, {100});
    float slot = 2, time = 10;
    struct Step {
        int rank;
        float slot, time;
    } steps[] = {{2, 3, 10}, {3, 4, 10}, {4, 4, 8}, {5, 4, 6.4f}};
    for (const Step& s : steps) {
        // The results go back in as the next input, so the ranks have to be applied in order,
        // without a gap.
        std::tie(slot, time) = UpgradeRules::DeviceAfter(row, s.rank, slot, time);
        EXPECT_EQ(slot, s.slot) << "rank " << s.rank;
        EXPECT_NEAR(time, s.time, 1e-5) << "rank " << s.rank;
    }
    // A row of time ranks only cuts at every rank; one of slot ranks only sets the slots.
    EXPECT_NEAR(UpgradeRules::DeviceAfter(Row("Device", 2, 3, {1}, {10, 50, 50}, {1}), 2, 1, 10).second, 5,
                1e-5);
    EXPECT_EQ(UpgradeRules::DeviceAfter(Row("Device", 3, 3, {2, 5, 6}, {0}, {1}), 2, 2, 0),
              std::make_pair(5.f, 0.f));
}

TEST_F(GameDataTest, RevenueRisesCompoundOnTheStoredRoundedCoins) {
    const game::UpgradeItemData row = Row("Revenue", 1, 5, {0, 25, 25}, {10}, {60});
    const float first = UpgradeRules::RevenueAfter(row, 2, 10);
    EXPECT_EQ(first, 12.f);  // 12.5 rounds to the even 12
    // The rise starts from the rounded coins: 12 x 1.25 = 15. From the unrounded 12.5 it would be
    // 15.625, which rounds to 16.
    EXPECT_EQ(UpgradeRules::RevenueAfter(row, 3, first), 15.f);
}

TEST_F(GameDataTest, PricesStepByPlusPriceBeyondTheList) {
    // The rank given is the current one, so rank 1 pays the first entry. Past the list, 40 is
    // added per rank to the last price: rank 8 lies six beyond rank 2, and 150 + 6 x 40 = 390.
    const game::UpgradeItemData row = Row("Device", 1, 9, {1}, {6, 10}, {100, 150}, 40);
    struct Case {
        int rank, price;
    } cases[] = {{1, 100}, {2, 150}, {3, 190}, {4, 230}, {8, 390}};
    for (const Case& c : cases) EXPECT_EQ(UpgradeRules::NextPrice(row, c.rank), c.price) << "rank " << c.rank;
    EXPECT_EQ(UpgradeRules::ListPrice(row, 2), 150);
}

// At 20 coins a gem, 30 missing coins are 1.5 and 50 are 2.5, and both round to 2. Ten coins are
// 0.5, which rounds to 0 and is raised to 1.
TEST_F(GameDataTest, MissingCoinsCostAtLeastOneGemAndHalvesRoundToEven) {
    struct Case {
        int missing, gems;
    } cases[] = {{30, 2}, {50, 2}, {10, 1}, {1, 1}, {70, 4}, {20, 1}, {60, 3}};
    for (const Case& c : cases) EXPECT_EQ(UpgradeRules::GemsForCoins(c.missing, 20), c.gems) << c.missing;
}

// Up to the difficulty the time is 8 x (difficulty - rank + 1), so rank 1 against 3 gives 24. Each
// rank above it takes one second off the 8, but never below 4: rank 9 against 1 would reach 0 and
// stays at 4.
TEST_F(GameDataTest, HealingTimeFollowsTheRankAgainstTheDifficulty) {
    struct Case {
        int rank, difficulty, seconds;
    } cases[] = {{1, 3, 24}, {2, 3, 16}, {3, 3, 8}, {4, 3, 7}, {5, 1, 4}, {9, 1, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeRules::HealingTime(c.rank, c.difficulty, 8, 4), c.seconds)
            << c.rank << "/" << c.difficulty;
}

TEST_F(GameDataTest, DoctorRecordsKeepTheirMembersInOrder) {
    EXPECT_EQ(GameData::GetDataDoctor(4).numDoctor, 0);
    // Picks the record that Doctor() reads and writes as raw text from here on, including the
    // damaged one at the end.
    hospital().Key("Doctor4");
    EXPECT_EQ(hospital().Doctor(), R"({"numDoctor":0,"IdGender":null})");
    GameData::SetDataDoctor(4, 1);
    GameData::SetDataDoctor(4, 0);
    // The text is compared exactly, so the order of the members is part of the saved format. The
    // genders stand in the order of hiring, and the list is null until the first hire.
    EXPECT_EQ(hospital().Doctor(), R"({"numDoctor":2,"IdGender":[1,0]})");
    const game::DoctorItem item = GameData::GetDataDoctor(4);
    EXPECT_EQ(item.numDoctor, 2);
    EXPECT_EQ(item.IdGender, (std::vector<int>{1, 0}));
    // A damaged record reads as no doctor rather than failing.
    hospital().Doctor("{not json");
    EXPECT_EQ(GameData::GetDataDoctor(4).numDoctor, 0);
}

TEST_F(GameDataTest, LoadingFillsTheLevelsBaseListsFromTheTable) {
    // The call has two results: the table it returns and the lists it fills in GameSetting, which
    // are compared with each other below.
    const UpgradeData table = UpgradeData::LoadLocalCfg(1);
    ASSERT_EQ(GameSetting::DeviceID.size(), table.Device.size());
    for (std::size_t i = 0; i < table.Device.size(); ++i) {
        EXPECT_EQ(GameSetting::DeviceID[i], table.Device[i].ID);
        EXPECT_EQ(table.Device[i].ID, static_cast<int>(i) + 1) << "rows are numbered by position";
        // Entry 0 is the value of rank 1, the base from which the later ranks are worked out.
        EXPECT_EQ(GameSetting::DeviceSlot[i], table.Device[i].Property1[0]);
        EXPECT_EQ(GameSetting::DeviceSpeed[i], static_cast<float>(table.Device[i].Property2[0]));
    }
    ASSERT_EQ(GameSetting::RevenueCoin.size(), table.Revenue.size());
    EXPECT_EQ(GameSetting::RevenueCoin[0], table.Revenue[0].Property2[0]);
    EXPECT_EQ(GameSetting::PatienceUnlockLevel.size(), table.Patience.size());
    EXPECT_EQ(GameSetting::SpeedHealing_Default,
              static_cast<float>(config().tableGameConfig.SpeedHealing_Default));
}

TEST_F(GameDataTest, EveryShippedTableServesAllItsRanks) {
    for (int h = 1; h <= 7; ++h) {
        const UpgradeData table = UpgradeData::ReadTable(h);
        // An empty text means that no row is too short for its ranks.
        EXPECT_EQ(table.Check(), "") << "hospital " << h;
        EXPECT_EQ(table.Doctor.size(), 5u) << "hospital " << h;
        EXPECT_EQ(table.Nurse.size(), 2u) << "hospital " << h;
        // The waiting area's chairs: none, one, two.
        EXPECT_EQ(table.Patience[0].Property1, (std::vector<int>{0, 1, 2})) << "hospital " << h;
        for (const auto* list : {&table.Nurse, &table.Doctor, &table.Device, &table.Revenue, &table.Patience})
            for (const auto& row : *list)
                for (int r = 1; r < row.MaxRank; ++r)
                    EXPECT_GT(UpgradeRules::NextPrice(row, r), 0) << row.Group;
    }
}

TEST_F(GameDataTest, ATableTooShortForItsRanksIsRefusedNamingRowAndField) {
    struct Case {
        // A pointer to the member list lets one loop put a row into whichever list the case names.
        std::vector<game::UpgradeItemData> UpgradeData::*list;
        game::UpgradeItemData row;
        std::string reason;
    } cases[] = {
        {&UpgradeData::Nurse, Row("Nurse", 1, 4, {2, 3, 4}, {}, {1}), "Nurse row 1 (ID 1): Property1"},
        {&UpgradeData::Patience, Row("Patience", 1, 3, {0, 1, 2}, {}, {5}), "Patience row 1 (ID 1): Price"},
        {&UpgradeData::Device, Row("Device", 1, 5, {2, 3, 4}, {10, 20}, {5}),
         "Device row 1 (ID 1): Property2"},
        {&UpgradeData::Revenue, Row("Revenue", 1, 5, {0, 10}, {5}, {5}), "Revenue row 1 (ID 1): Property1"},
        {&UpgradeData::AutoDevice, Row("AutoDevice", 1, 3, {}, {}, {5}), "AutoDevice row 1 (ID 1): Price"},
    };
    for (const Case& c : cases) {
        UpgradeData table;
        (table.*c.list).push_back(c.row);
        // Finding the reason at position 0 means the message begins with it; what follows is left
        // open.
        EXPECT_EQ(table.Check().rfind(c.reason, 0), 0u) << table.Check();
    }
    popuptest::ScratchResources scratch;
    scratch.Write("Data/table_upgrade_9",
                  engine::Json::parse(
                      R"({"Nurse": [{"ID": 1, "MaxRank": 5, "Property1": [2, 3], "Price": [1]}],
                                                  "Doctor": [], "AutoDevice": [], "Device": [], "Revenue": [], "Patience": []})"));
    // Caught by hand and not by a throw macro, because the table name and the reason are read from
    // the exception. The failure line is reached only if the load went through.
    try {
        UpgradeData::LoadLocalCfg(9);
        ADD_FAILURE() << "a short table was loaded";
    } catch (const game::TableLoadError& e) {
        EXPECT_EQ(e.Table(), "table_upgrade_9");
        EXPECT_NE(e.Reason().find("Nurse row 1 (ID 1): Property1"), std::string::npos) << e.Reason();
    }
}

TEST_F(GameDataTest, TheFullUpgradeTestLeavesTheCurrentHospitalsListsAlone) {
    GameSetting::IDHospital(2);
    // Fills the lists for hospital 2, and the copies below keep that state. A check that loaded
    // another hospital's table into the same lists would make them differ, and the running level
    // would use the wrong values.
    UpgradeData::LoadLocalCfg(2);
    const auto devices = GameSetting::DeviceID;
    const auto coins = GameSetting::RevenueCoin;
    const auto patience = GameSetting::PatienceID;
    EXPECT_FALSE(game::GameUtils::CheckFullUpgrade());
    EXPECT_EQ(GameSetting::DeviceID, devices);
    EXPECT_EQ(GameSetting::RevenueCoin, coins);
    EXPECT_EQ(GameSetting::PatienceID, patience);
}

}  // namespace
