/*
 * Takes the game from the hospital map into a running level and checks the state before and after
 * that step. The fixture loads the map scene of hospital 1; a test then starts the level through
 * LoopPlayer, which is handed a callback that runs frames, or presses Play directly with no hearts
 * left. The last test stays in the level and alternates one AutoPlayer step with one frame until a
 * patient is on a bed.
 */
#include <gtest/gtest.h>

#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/patients/CusController.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "tests/support/StationsBench.h"

namespace stations {
namespace {

using game::GameSetting;

// The map's Play enters level 1 of hospital 1 through the goal popup and the level driver, and the
// autoplayer then plays it through taps.
class RoadToLevel : public StationsBench {
protected:
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(1);
        SetHospital(1);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
    }
    game::MapButtonController& map() { return *game::MapButtonController::Instance(); }
    static bool PlayFromMap() {
        return game::LoopPlayer::PlayFromMap([] { Frame(); });
    }
};

TEST_F(RoadToLevel, MapShowsTheLevelAndPlayStartsItInTheHospital) {
    ASSERT_TRUE(game::MapButtonController::Instance());
    EXPECT_EQ(map().txtLevel->text(), "1");
    EXPECT_FALSE(game::GameController::Instance());
    ASSERT_TRUE(PlayFromMap());
    ASSERT_TRUE(game::GameController::Instance());
    EXPECT_FALSE(map().isShowing) << "the map HUD slid out";
    EXPECT_TRUE(GameSetting::isPlayGame);
    EXPECT_FALSE(GameSetting::isEndGame);
    ASSERT_TRUE(game::DevicesController::Instance());
    EXPECT_TRUE(device(15));
    EXPECT_TRUE(game::DevicesDrugstores::Instance());
}

TEST_F(RoadToLevel, PlayWithoutLivesStaysOnTheMapAndOpensTheOutOfLivesPopup) {
    game::HeartController::SetNumHeart(0);
    map().ClickBtnPlay();
    Frame();
    EXPECT_FALSE(game::GameController::Instance());
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_TRUE(game::UIController::Instance()->IsActivePopup(game::UIConstants::UILostHeart));
}

TEST_F(RoadToLevel, AutoPlayerPutsArrivingPatientsOnBedsByTapping) {
    ASSERT_TRUE(PlayFromMap());
    // Beds unlock by their upgrade rank once the bed kind loads itself; until then the test opens three.
    for (int id = 15; id <= 17; ++id) device(id)->isUnlock = true;
    game::AutoPlayer player;
    int placed = 0;
    // The budget is 60 * 40 = 2400 frames, 40 seconds of play at 60 frames a second. The loop
    // stops at the first occupied bed, so a passing run is much shorter than a failing one. The
    // step comes before the frame, so the frame can act on the tap just made.
    for (int frame = 0; frame < 60 * 40 && placed == 0; ++frame) {
        player.Step();
        Frame();
        // Two beds may start in the same frame, so placed can pass 1 and the check below asks for
        // more than 0.
        for (const auto& bed : game::DevicesController::Instance()->_Devices_Bed)
            if (bed && bed->GetComponent<game::DevicesBed>()->isStart_Bed) ++placed;
    }
    EXPECT_GT(player.taps, 0);
    EXPECT_GT(placed, 0) << "no patient reached a bed";
}

}  // namespace
}  // namespace stations
