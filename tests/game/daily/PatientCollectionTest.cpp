// The patient collection's rules: which group can be claimed and the order of the patients tab.
#include <gtest/gtest.h>

#include "game/daily/PatientData.h"
#include "game/daily/PatientManager.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

// Checks PatientManager on small tables built by the tests. Groups replaces the config's rows,
// PatientData is told which kinds have been met, and the manager then answers whether something
// can be claimed or sorts its static ListPatient, which Order reads back as IDs. Order shows the
// last sort, so SortListPatient must run after each change.
class PatientCollection : public dailytest::DailyWorld {
protected:
    void Groups(const std::vector<std::vector<int>>& kinds) {
        auto& rows = config->tablePatient.datas;
        rows.clear();
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
            PatientItemData row;
            row.ID = i + 1;
            row.ListPatient = kinds[i];
            row.Rewards = {GameRewardItem::CreateNew(1, 100, -1)};
            rows.push_back(row);
        }
    }
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& row : PatientManager::ListPatient) ids.push_back(row.ID);
        return ids;
    }
};

TEST_F(PatientCollection, AGroupIsClaimableWhenAllItsKindsAreMetAndItsRewardIsNotTaken) {
    Groups({{1, 2}, {3}});
    EXPECT_FALSE(PatientManager::CanClaimPatient()) << "nothing met yet";
    PatientData::SetListUnlockedPatient({2, 1});
    EXPECT_TRUE(PatientManager::CanClaimPatient());
    PatientManager::SetClaimed(1);
    EXPECT_FALSE(PatientManager::CanClaimPatient()) << "claimed, and group 2 still misses kind 3";
    // Group 1's claim is stored under its ID and outlives the new table, so only the empty group 3
    // can make this true.
    Groups({{1, 2}, {3}, {}});
    EXPECT_TRUE(PatientManager::CanClaimPatient()) << "an empty group is complete";
}

TEST_F(PatientCollection, TheTabShowsTheMostCompleteGroupsFirstInAStableOrderAndClaimedOnesLast) {
    Groups({{1, 2}, {3, 4}, {5}, {1, 3}, {6, 7}});
    PatientManager::SortListPatient();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5})) << "no kinds met: table order";

    PatientData::SetListUnlockedPatient({1, 2, 3});
    PatientManager::SetClaimed(1);
    PatientManager::SortListPatient();
    // Group 4 has both its kinds (1 and 3), group 2 has one of two, and groups 3 and 5 have none
    // and keep their table order. Group 1 is complete too, but its claim gives it -1, below even 0
    // percent.
    EXPECT_EQ(Order(), (std::vector<int>{4, 2, 3, 5, 1}));
    EXPECT_EQ(PatientManager::ListPatient.back().percentDone, -1);
    EXPECT_EQ(model().achievement.GetInt("progress_patient5", -7), 0) << "the read stored the missing flag";
}

}  // namespace
}  // namespace game
