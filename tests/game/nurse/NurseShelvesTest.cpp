// The nurse at the hospital's own shelves and bin: a pick lowers the shelf's stock, a full tray or an
// empty shelf leaves it as it was with the matching notice, the bin takes only what it may.
#include <gtest/gtest.h>

#include <vector>

#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "tests/support/StationsBench.h"

namespace {

class NurseAtShelves : public stations::StationsBench {
protected:
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(20);
        BuildStations();
        StartLevel();
        RunFor(0.1f);
        nurse = hospital->AddComponent<game::NurseController>()->nurseMovement.Get();
        Frame();
        game::GameSetting::NotificationGamePlay = 0;
    }
    void ArriveAt(int id) {
        nurse->transform().SetPosition(registry().GetPointDevices(id)->transform().position());
        nurse->isNurseReady = false;
        nurse->LoadNurseTake();
    }

    game::NurseMovement* nurse = nullptr;
};

TEST_F(NurseAtShelves, PickFullTrayAndEmptyShelf) {
    game::TypeMedicine* lo = shelf(3);
    ASSERT_GE(lo->_Min, 2);
    const int stock = lo->_Min;
    nurse->_lstIDMedicine_Tray = {0, 0};
    ArriveAt(3);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{3, 0}));
    EXPECT_EQ(lo->_Min, stock - 1);
    RunFor(0.5f);

    // A full tray: the "oh no" pose and notice 3, the shelf keeps its stock.
    nurse->_lstIDMedicine_Tray = {5, 4};
    ArriveAt(3);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    EXPECT_EQ(game::GameSetting::NotificationGamePlay, 3);
    EXPECT_EQ(lo->_Min, stock - 1);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{5, 4}));
    RunFor(1.5f);

    // An empty shelf: notice 4 once the first notice is closed.
    game::GameController::Instance()->isCheck = false;
    shelf(1)->_Min = 0;
    nurse->_lstIDMedicine_Tray = {0, 0};
    ArriveAt(1);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    EXPECT_EQ(game::GameSetting::NotificationGamePlay, 4);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{0, 0}));
}

TEST_F(NurseAtShelves, BinTakesOnlyWhatItMay) {
    nurse->_lstIDMedicine_Tray = {3, 101, 22};
    ArriveAt(12);
    RunFor(0.5f);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{0, 101, 22}));
    EXPECT_TRUE(game::GameSetting::_CusTrash);
    RunFor(0.5f);
    ArriveAt(12);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    game::GameSetting::_CusTrash = false;
}

}  // namespace
