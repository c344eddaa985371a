// Hospital 1 played by taps from a fresh profile: the map with its top bar, Play, the level and goal
// popups, the level's HUD, the win popup and back to the map. No screen on the way shows a key.
#include "game/map/MapButtonController.h"
#include "tests/game/autoplay/play/PlayBench.h"
#include "tests/game/data/terms/MissingTermsKit.h"

namespace {

using play::kFrame;

class PlayTerms : public play::HospitalOneLevel {};

TEST_F(PlayTerms, TheFirstLevelsFromTheMapToTheWinPopupShowTextsNotKeys) {
    i18ntest::MissingTerms missing;
    SetHospital(1);
    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Frame();
    Frame();
    ASSERT_TRUE(game::MapButtonController::Instance());
    game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
    game::LoopPlayer loop;
    // Level 3 is the first to pass through the level popup.
    for (float t = 0; t < 12 * 60 && world.Level() < 4; t += kFrame) {
        loop.Step();
        Frame();
    }
    ASSERT_GE(world.Level(), 4);
    EXPECT_GE(loop.levelPopupPlays, 1);
    EXPECT_EQ(missing.Report(), "");
}

}  // namespace
