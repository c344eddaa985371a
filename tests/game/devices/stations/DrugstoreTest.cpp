#include <gtest/gtest.h>

#include "tests/support/StationsBench.h"

namespace stations {
namespace {

using game::GameSetting;

class DrugstoreTest : public StationsBench {
protected:
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(20);
        BuildStations();
        StartLevel();
        Frame();
    }
    // Plays until the pharmacist goes back to choosing or the time runs out.
    void RunUntilIdle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && drugstore().isWork; ++i) Frame();
    }
};

TEST_F(DrugstoreTest, PickLowersTheStockAndThePharmacistWalksOverAndRefills) {
    game::TypeMedicine* lo = shelf(3);
    ASSERT_EQ(lo->_Max, 2);
    ASSERT_EQ(lo->_Min, 2);
    lo->StartMedicine();
    EXPECT_EQ(lo->_Min, 1);
    EXPECT_EQ(CountSound("Sound_keyboard"), 1);
    Frame();
    EXPECT_TRUE(drugstore().isWork);
    EXPECT_TRUE(lo->isCheckMedicine);
    EXPECT_FALSE(shelf(1)->isCheckMedicine);
    // She walks, arrives at the shelf's work position, and the shelf refills in its work time.
    RunUntilIdle(20);
    EXPECT_FALSE(drugstore().isWork);
    EXPECT_EQ(lo->_Min, 2);
    EXPECT_FLOAT_EQ(PharmacistAt().x, PointOf("PointLo").x);
    EXPECT_FLOAT_EQ(PharmacistAt().y, PointOf("PointLo").y);
    EXPECT_EQ(CountSound("Sound_pills"), 1);
}

TEST_F(DrugstoreTest, RefillWaitsForThePharmacistAndTakesOneWorkTime) {
    game::TypeMedicine* vi = shelf(6);
    vi->StartMedicine();
    vi->StartMedicine();
    EXPECT_EQ(vi->_Min, 0) << "an empty shelf";
    // She is still on her way after half a second: no refill yet.
    RunFor(0.5f);
    EXPECT_FALSE(drugstore().isExamine);
    EXPECT_EQ(vi->_time, 0);
    while (!drugstore().isExamine) Frame();
    const float work = vi->_wordTime;
    ASSERT_GT(work, 0);
    RunFor(work - 0.5f);
    EXPECT_EQ(vi->_Min, 0);
    RunFor(1.f);
    EXPECT_EQ(vi->_Min, vi->_Max) << "all boxes at once";
}

TEST_F(DrugstoreTest, LowestShelfIsChosenAndTiesGoToViThenLoThuoc) {
    struct Case {
        int takes1, takes3, takes6;
        int chosen;
    } cases[] = {{1, 0, 0, 1}, {0, 1, 0, 3}, {1, 1, 0, 3}, {1, 1, 1, 6}, {2, 1, 1, 1}, {1, 0, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.takes1 << c.takes3 << c.takes6);
        for (int id : {1, 3, 6}) shelf(id)->LoadInfo();
        drugstore().FinishWork();
        for (int i = 0; i < c.takes1; ++i) shelf(1)->StartMedicine();
        for (int i = 0; i < c.takes3; ++i) shelf(3)->StartMedicine();
        for (int i = 0; i < c.takes6; ++i) shelf(6)->StartMedicine();
        Frame();
        for (int id : {1, 3, 6}) EXPECT_EQ(shelf(id)->isCheckMedicine, id == c.chosen) << "shelf " << id;
    }
}

// A full shelf that holds the lowest stock (it holds less than the others) is passed over: the
// pharmacist refills the short shelf beside it and is free again.
TEST_F(DrugstoreTest, AFullShelfAtTheLowestStockIsPassedOver) {
    for (int id : {1, 3, 6}) shelf(id)->LoadInfo();
    drugstore().FinishWork();
    game::TypeMedicine* vi = shelf(6);
    game::TypeMedicine* lo = shelf(3);
    ASSERT_EQ(lo->_Max, 2);
    vi->_Max = vi->_Min = 1;
    lo->StartMedicine();
    Frame();
    EXPECT_FALSE(vi->isCheckMedicine);
    EXPECT_TRUE(lo->isCheckMedicine);
    RunUntilIdle(20);
    EXPECT_FALSE(drugstore().isWork) << "she stays at a full shelf";
    EXPECT_EQ(lo->_Min, 2);
}

// The lowest stock starts from shelf 6's: while that shelf is locked (hidden, never stocked) only an
// empty shelf is refilled; once it stands, the lowest short shelf is.
TEST_F(DrugstoreTest, BeforeShelfSixOnlyAnEmptyShelfIsRefilledAfterItTheLowest) {
    struct Case {
        bool shelf6;
        int takes1, takes3;
        int chosen;  // 0: none
    } cases[] = {{false, 1, 0, 0}, {false, 1, 2, 3}, {false, 2, 1, 1}, {true, 1, 0, 1}, {true, 1, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shelf6 << c.takes1 << c.takes3);
        for (int id : {1, 3, 6}) shelf(id)->LoadInfo();
        game::TypeMedicine* vi = shelf(6);
        if (!c.shelf6) {
            vi->gameObject()->SetActive(false);
            vi->_Max = vi->_Min = 0;
        }
        drugstore().FinishWork();
        for (int id : {1, 3, 6}) shelf(id)->isCheckMedicine = false;
        for (int i = 0; i < c.takes1; ++i) shelf(1)->StartMedicine();
        for (int i = 0; i < c.takes3; ++i) shelf(3)->StartMedicine();
        Frame();
        EXPECT_EQ(drugstore().isWork, c.chosen != 0);
        for (int id : {1, 3, 6}) EXPECT_EQ(shelf(id)->isCheckMedicine, id == c.chosen) << "shelf " << id;
        vi->gameObject()->SetActive(true);
    }
}

// A short shelf that is not chosen (shelf 6 still locked, none empty) gives her nowhere to go: she
// stays where she is rather than walking off to the middle of the ward.
TEST_F(DrugstoreTest, WithNoShelfChosenThePharmacistStaysWhereSheIs) {
    game::TypeMedicine* vi = shelf(6);
    vi->gameObject()->SetActive(false);
    vi->_Max = vi->_Min = 0;
    drugstore().FinishWork();
    shelf(1)->StartMedicine();
    const engine::Vec3 before = PharmacistAt();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FALSE(drugstore().isWork);
    EXPECT_FLOAT_EQ(PharmacistAt().x, before.x);
    EXPECT_FLOAT_EQ(PharmacistAt().y, before.y);
}

TEST_F(DrugstoreTest, PauseStopsBothTheWalkAndTheRefill) {
    shelf(3)->StartMedicine();
    Frame();
    const engine::Vec3 before = PharmacistAt();
    PauseLevel();
    RunFor(10);
    EXPECT_EQ(PharmacistAt().x, before.x);
    EXPECT_EQ(shelf(3)->_Min, 1);
    ResumeLevel();
    RunUntilIdle(20);
    EXPECT_EQ(shelf(3)->_Min, 2);
}

TEST_F(DrugstoreTest, LockedShelfIsHiddenAndFeedsNoOrderGroup) {
    SetPlayerLevel(5);  // shelf 6 unlocks at level 10
    shelf(6)->LoadInfo();
    EXPECT_FALSE(shelf(6)->gameObject()->activeSelf());
    EXPECT_FALSE(shelf(6)->isUnlock);
    shelf(3)->LoadInfo();
    EXPECT_TRUE(shelf(3)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace stations
