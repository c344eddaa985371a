// The built-in content holds together so the game plays: hospitals 1..7 with consecutive level
// ranges, every level in every table, winnable goals that rise, lives that refill, audible volumes,
// boosters 1..12 matching their unlock levels, and every product priced.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/ConnectDB.h"
#include "game/core/TableReader.h"
#include "game/daily/TableDailyBonus.h"
#include "game/events/emergencyrush/TableEventEmergencyRushReward.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/map/TableHospitals.h"
#include "game/offers/TableGreatDealsABTest.h"
#include "game/offers/TablePickOneOffer.h"
#include "game/offers/TableRewardDontGiveUp.h"
#include "game/profile/TableRewardRate.h"
#include "game/store/StoreTypeTable.h"
#include "game/store/TableStore.h"
#include "tests/game/core/tables/TableWorld.h"

namespace game {
namespace {

// The world is a member, so it is built before SetUp runs and gone after each test. A failed
// assertion in SetUp keeps the test body from running on tables that did not load.
class BuiltInContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The loads that the tests start themselves must read the built-in copies, not a
        // downloaded one.
        GameSetting::_stateDatabase = STATEDATABASE::LOCAL;
        ASSERT_TRUE(world.config->IsLoaded()) << world.config->LoadError();
    }
    test::TableWorld world;
};

TEST_F(BuiltInContent, LivesRefillAndVolumesAreAudible) {
    const auto& config = world.config->tableGameConfig;
    EXPECT_GT(config.MaxHeart, 0);
    // The limit under MaxHeartSSP may equal the normal one but must not fall below it.
    EXPECT_GE(config.MaxHeartSSP, config.MaxHeart);
    EXPECT_GT(config.RestoreTime, 0);
    EXPECT_GT(config.MusicVolume, 0.0f);
    EXPECT_LE(config.MusicVolume, 1.0f);
    EXPECT_GT(config.SoundVolume, 0.0f);
    EXPECT_LE(config.SoundVolume, 1.0f);
}

TEST_F(BuiltInContent, HospitalsOneToSevenHaveConsecutiveLevelRanges) {
    const auto& hospitals = world.config->tableHospitals.at(1);
    ASSERT_EQ(hospitals.size(), 7u);
    // UnlockLevel is the number of levels that come before a hospital, so the first one has 0. If
    // it had 10 levels, they would be 1 to 10, the second hospital would need UnlockLevel 10, and
    // its own levels would start at 11.
    int next = 0;
    for (std::size_t i = 0; i < hospitals.size(); ++i) {
        EXPECT_EQ(hospitals[i].ID, static_cast<int>(i) + 1);
        EXPECT_EQ(hospitals[i].UnlockLevel, next);
        EXPECT_GT(hospitals[i].TotalLevel, 0);
        EXPECT_GT(hospitals[i].CoinCusFinishBed, 0.0f);
        next += hospitals[i].TotalLevel;
    }
}

// Checks one level of one variant; returns the level's first goal when it is a coin goal, else -1.
int CheckLevel(int h, int level, const std::string& variant,
               const TableMap<int, std::vector<TableLevelUnlock>>& items) {
    const std::string n = std::to_string(h);
    // Plain auto copies each row, so the three rows stay valid whatever becomes of the tables they
    // were taken from.
    const auto play = TableReader::Rows<TableGameplay>("GamePlay" + variant + "_" + n).at(level);
    const auto orders = TableReader::Rows<TableCusOrder>("CusOrder" + variant + "_" + n).at(level);
    const auto timing = TableReader::Rows<TableinfoCus>("TimeCus" + variant + "_" + n).at(level);
    const std::string where = variant + " level " + std::to_string(level);
    EXPECT_EQ(play.Level, level) << where;
    EXPECT_GT(play.Goal1, 0) << where;
    // Equal goals are allowed; only a later goal that is lower than an earlier one fails.
    EXPECT_LE(play.Goal1, play.Goal2) << where;
    EXPECT_LE(play.Goal2, play.Goal3) << where;
    if (play.Mode == 0) {
        EXPECT_GT(play.Cus, 0) << where;
    }
    if (play.Mode == 1) {
        EXPECT_GT(play.Time, 0.0f) << where;
    }
    // For this kind of level the highest goal is bounded by Cus: with Cus at 12, a Goal3 of 12
    // passes and 13 fails.
    if (play.Mode == 0 && play.Type == 2) {
        EXPECT_LE(play.Goal3, play.Cus) << where;
    }
    EXPECT_GT(timing.TimeWait, 0.0f) << where;
    EXPECT_FALSE(timing.ListCusWays.empty()) << where;
    EXPECT_FALSE(timing.ListTimeInitWay.empty()) << where;
    // The patient mix is consistent and every order can be served at this level.
    EXPECT_EQ(orders.TypeCus.size(), 3u) << where;
    EXPECT_LE(orders.Check, orders.AllCus) << where;
    EXPECT_LE(orders.CusOrder[0] + orders.CusOrder[1] + orders.CusOrder[2], orders.AllCus) << where;
    // Both ends of a range are included, so 199 belongs to the first group and 201 to the second,
    // while 200 and 300 belong to none.
    const int groupStart[] = {0, 201, 301}, groupEnd[] = {199, 299, 1000};
    for (int g = 0; g < 3; ++g) {
        // A group that contributes no orders needs no id in the list.
        if (orders.NumOrder[g] == 0) continue;
        EXPECT_TRUE(std::any_of(orders.List_ID_Order.begin(), orders.List_ID_Order.end(),
                                [&](int id) { return id >= groupStart[g] && id <= groupEnd[g]; }))
            << where << ": draws from order group " << g + 1 << " without an id in it";
    }
    for (int id : orders.List_ID_Order) {
        // Only ids below 200 are looked up in the unlock list. An id passes if at least one item
        // with that ID_Order has an Lv_unlock at or below this level.
        if (id >= 200) continue;
        const auto& list = items.at(1);
        EXPECT_TRUE(std::any_of(
            list.begin(), list.end(),
            [&](const TableLevelUnlock& item) { return item.ID_Order == id && item.Lv_unlock <= level; }))
            << where << ": order " << id << " is not unlocked yet";
    }
    // Goal1 is expected to be above 0, so -1 cannot be confused with a real coin goal.
    return play.Type == 1 ? play.Goal1 : -1;
}

TEST_F(BuiltInContent, EveryLevelIsInEveryTableWithWinnableRisingGoals) {
    for (const auto& hospital : world.config->tableHospitals.at(1)) {
        const int h = hospital.ID;
        const auto items = TableReader::RowLists<TableLevelUnlock>("LevelUnlock_Hosp" + std::to_string(h));
        int firstCoinGoal = -1, lastCoinGoal = -1;
        // With UnlockLevel 10 and TotalLevel 20 this runs over levels 11 to 30, numbered across
        // all hospitals and not from 1 in each.
        for (int level = hospital.UnlockLevel + 1; level <= hospital.UnlockLevel + hospital.TotalLevel;
             ++level) {
            const int normal = CheckLevel(h, level, "Normal", items);
            const int hard = CheckLevel(h, level, "Hard", items);
            // The two variants are comparable only when both have a coin goal; -1 on either side
            // means there is nothing to compare.
            if (normal >= 0 && hard >= 0) {
                EXPECT_GE(hard, normal) << "hospital " << h << " level " << level;
            }
            // Only coin goals of Mode 0 levels enter the trend. The first and the last are kept,
            // so a dip in between is allowed as long as the hospital ends higher than it began.
            if (normal >= 0 &&
                TableReader::Rows<TableGameplay>("GamePlayNormal_" + std::to_string(h)).at(level).Mode == 0) {
                if (firstCoinGoal < 0) firstCoinGoal = normal;
                lastCoinGoal = normal;
            }
        }
        // A hospital with fewer than two such levels fails here too: with none, both values are
        // still -1, and with one they are equal.
        EXPECT_GT(lastCoinGoal, firstCoinGoal) << "hospital " << h << ": goals do not rise";
        // The endless table is read at key 1 for every hospital, not at the hospital's own level
        // numbers.
        EXPECT_EQ(TableReader::Rows<TableGameplay>("GamePlayEndLess_" + std::to_string(h)).at(1).Mode, 6);
    }
}

TEST_F(BuiltInContent, BoostersOneToTwelveMatchTheirUnlockLevels) {
    // Fills dictBooster, which all the checks below read.
    ConnectDB::LoadBoostData();
    ASSERT_EQ(ConnectDB::dictBooster.size(), 12u);
    for (int id = 1; id <= 12; ++id) EXPECT_EQ(ConnectDB::dictBooster.at(id).ID, id);
    const auto& unlock = world.config->tableLevelUnlockFeature;
    const int levels[] = {unlock.Level_UnlockBoost_1, unlock.Level_UnlockBoost_2, unlock.Level_UnlockBoost_3,
                          unlock.Level_UnlockBoost_4, unlock.Level_UnlockBoost_5, unlock.Level_UnlockBoost_6,
                          unlock.Level_UnlockBoost_7};
    // The seven unlock fields belong to boosters 6 to 12: Level_UnlockBoost_1 pairs with booster 6
    // and Level_UnlockBoost_7 with booster 12.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ConnectDB::dictBooster.at(6 + i).LevelUnlock, levels[i]) << "booster " << 6 + i;
    EXPECT_GT(ConnectDB::dictBooster.at(6).Effect, 1.0f);  // the rocket speeds up
}

TEST_F(BuiltInContent, EveryProductIsPricedAndBiggerPacksCostMore) {
    // Must come before the loop, which looks each product up in the price table loaded here.
    ConnectDB::LoadIAPPrice();
    const auto& tiers = world.config->tableStoreType.datas;
    ASSERT_GE(tiers.size(), 3u);
    EXPECT_LT(tiers[1].Buy, tiers[2].Buy);
    for (int tier = 1; tier <= 3; ++tier) {
        auto store = TableStore::LoadLocalCfg(tier);
        for (auto* list : store.Lists())
            for (const auto& row : *list) {
                // A row without a Bundle has no key to look up, so it is left out of the price
                // comparison.
                if (row.Bundle.empty()) continue;
                const float* price = ConnectDB::dictPriceIAP.Find(row.Bundle);
                // An assertion and not an expectation, because the next check dereferences the
                // pointer.
                ASSERT_NE(price, nullptr) << row.Bundle;
                EXPECT_FLOAT_EQ(row.Price, *price) << row.Bundle;
            }
        ASSERT_FALSE(store.Gem.empty());
        // Neighbours are compared, starting from the second pack. Where the gem count does not
        // rise from one row to the next, the prices are free.
        for (std::size_t i = 1; i < store.Gem.size(); ++i)  // a pack with more gems costs more
            if (store.Gem[i].ListReward[0] > store.Gem[i - 1].ListReward[0]) {
                EXPECT_GT(store.Gem[i].Price, store.Gem[i - 1].Price);
            }
    }
}

TEST_F(BuiltInContent, PositionalTablesHaveTheRowsTheirReadersAddress) {
    EXPECT_EQ(world.config->tableRewardDontGiveUp.datas.size(), 6u);
    EXPECT_EQ(world.config->tableFashionWeekReward.datas.size(), 15u);
    EXPECT_EQ(world.config->tableDailyBonus.datas.size(), 30u);
    EXPECT_GE(world.config->tableEventEmergencyRushReward.TopBest.size(), 5u);
    EXPECT_GE(world.config->tableEventEmergencyRushReward.TopTotal.size(), 5u);
    EXPECT_GE(world.config->tableGreatDealsABTest.datas.size(), 3u);
    EXPECT_EQ(world.config->tableRewardPickOneOffer.datas.size(), 4u);
    // Thirteen rows let month 12 sit at index 12; the row at index 0 belongs to no month.
    EXPECT_EQ(world.config->tableFashionWeek.datas.size(), 13u);  // months 1..12 at their own positions
    EXPECT_GE(world.config->tableRewardRate.ListID.size(), 2u);
    // Fills the name data whose size is compared with the Hair list below.
    ConnectDB::LoadFashionName();
    EXPECT_EQ(GameSetting::Hair.size(), ConnectDB::_LoadName.size());
}

}  // namespace
}  // namespace game
