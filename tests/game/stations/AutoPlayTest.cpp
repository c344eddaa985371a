/*
 * Brings a level 1 player in hospital 1 to the loaded map scene and checks three ways on from
 * there: Play enters the level, Play with no lives stays on the map, and an autoplayer gets an
 * arriving patient onto a bed. The fixture does the shared loading, so each test starts with the
 * map up and no level running.
 */
#include <gtest/gtest.h>

#include "game/map/HeartController.h"
#include "game/map/MapLevelView.h"
#include "game/patients/CusController.h"
#include "tests/game/stations/StationsBench.h"
#include "tests/support/AutoPlayer.h"

namespace stations {
namespace {

using game::GameSetting;

// The map's Play enters level 1 of hospital 1 through the level driver, and the autoplayer then plays
// it through taps.
class RoadToLevel : public StationsBench {
protected:
    // Player level and hospital are set before the scene loads, so the map comes up with both in
    // place.
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(1);
        SetHospital(1);
        engine::SceneManager::LoadScene(game::MapLevelView::SceneName(1));
        Frame();
        Frame();
    }
    // Dereferences the instance unchecked, so call it only while the map view exists.
    game::MapLevelView& map() { return *game::MapLevelView::Instance(); }
};

TEST_F(RoadToLevel, MapShowsTheLevelAndPlayStartsItInTheHospital) {
    ASSERT_TRUE(game::MapLevelView::Instance());
    EXPECT_EQ(map().txtLevel->text(), "Level 1");
    EXPECT_FALSE(game::GameController::Instance());
    map().btnPlay->Press();
    ASSERT_TRUE(game::GameController::Instance());
    EXPECT_FALSE(map().gameObject()->activeSelf());
    Frame();
    Frame();
    EXPECT_TRUE(GameSetting::isPlayGame);
    EXPECT_FALSE(GameSetting::isEndGame);
    ASSERT_TRUE(game::DevicesController::Instance());
    EXPECT_TRUE(device(15));
    EXPECT_TRUE(game::DevicesDrugstores::Instance());
}

TEST_F(RoadToLevel, PlayWithoutLivesStaysOnTheMapAndSaysWhy) {
    game::HeartController::SetNumHeart(0);
    EXPECT_FALSE(map().OnClickPlay());
    EXPECT_FALSE(game::GameController::Instance());
    EXPECT_EQ(map().txtNotice->text(), game::MapLevelView::kNoLives);
}

TEST_F(RoadToLevel, AutoPlayerPutsArrivingPatientsOnBedsByTapping) {
    map().btnPlay->Press();
    Frame();
    // Beds unlock by their upgrade rank once the bed kind loads itself; until then the test opens three.
    for (int id = 15; id <= 17; ++id) device(id)->isUnlock = true;
    testsupport::AutoPlayer player;
    int placed = 0;
    // Gives up after 60 * 40 = 2400 frames. The count ends the loop after the first frame that
    // finds a started bed, so it can exceed one only if several started together.
    for (int frame = 0; frame < 60 * 40 && placed == 0; ++frame) {
        player.Step();
        Frame();
        for (const auto& bed : game::DevicesController::Instance()->_Devices_Bed)
            if (bed && bed->GetComponent<game::DevicesBed>()->isStart_Bed) ++placed;
    }
    EXPECT_GT(player.taps, 0);
    EXPECT_GT(placed, 0) << "no patient reached a bed";
}

}  // namespace
}  // namespace stations
