// A new player's first run through taps only: the first-opening tutorial on the map, level 1 played by
// its steps and won, the tutorial on the win popup, and none of them again after a restart.
#include <set>
#include <string>

#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/levelend/GameWinController.h"
#include "game/map/MapButtonController.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "tests/game/autoplay/play/PlayBench.h"
#include "tests/support/FrameShot.h"

namespace tutorial {
namespace {

using game::TutorialManage;

class NewPlayer : public play::HospitalOneLevel {
protected:
    // Key and step of every step seen shown with its bubble or overlay up.
    std::set<std::string> seen;
    bool mapOverlaySeen = false;
    void Watch() {
        TutorialManage* m = TutorialManage::Instance();
        if (!m || !m->IsStepShown()) return;
        const bool bubble =
            m->tutorialConversation.Get() && m->tutorialConversation.Get()->gameObject()->activeInHierarchy();
        const bool overlay =
            m->tutorialTarget.Get() && m->tutorialTarget.Get()->gameObject()->activeInHierarchy();
        if (bubble || overlay) seen.insert(m->KeySaveTut + "#" + std::to_string(m->idStep));
        if (m->KeySaveTut == "FirstTimeOpenGame" && m->idStep == 1 && bubble && overlay)
            mapOverlaySeen = true;
    }
    void SetUp() override {
        HospitalOneLevel::SetUp();
        // The start-up's data load (the menu scene's), which reads the map's tutorials.
        game::ConnectDB::LoadDataGame();
    }
    static void OpenMap() {
        SetHospital(1);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
    }
};

TEST_F(NewPlayer, IsTaughtTheMapLevelOneAndItsWinThenNeverAgain) {
    OpenMap();
    ASSERT_TRUE(TutorialManage::Instance()) << "the map scene holds the tutorial's screen";
    game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
    ASSERT_EQ(world.Level(), 1);
    game::LoopPlayer loop;
    bool shot = false;
    for (float t = 0;
         t < 8 * 60 && !(world.Level() == 2 && !game::GameWinController::Instance() &&
                         game::MapButtonController::Instance() && !TutorialManage::Instance()->hasTutorial);
         t += testsupport::kFrame) {
        loop.Step();
        Frame();
        Watch();
        TutorialManage* m = TutorialManage::Instance();
        if (!shot && m && m->KeySaveTut == "GamePlay11" && m->idStep == 0 && m->IsStepShown()) {
            shot = true;
            const std::string path = testsupport::ShotNextFrame("level1_step", [] { Frame(); });
            EXPECT_FALSE(path.empty()) << "a level-1 step draws headless";
        }
    }
    EXPECT_TRUE(mapOverlaySeen) << "the first opening shows its bubble and overlay on the map";
    for (const char* step :
         {"FirstTimeOpenGame#0", "FirstTimeOpenGame#1", "FirstTimeOpenGame#2", "GamePlay11#0", "GamePlay11#1",
          "GamePlay11#2", "GamePlay11#3", "GamePlay11#4", "GamePlayWin1#0"})
        EXPECT_TRUE(seen.count(step)) << step;
    EXPECT_EQ(world.Level(), 2) << "level 1 is won";
    EXPECT_GE(loop.tutorialTaps, 9);
    for (const char* key : {"FirstTimeOpenGame", "GamePlay11", "GamePlayWin1"})
        EXPECT_TRUE(TutorialManage::HasTutorial(key)) << key;

    // The app starts again on the same save, even with the first level to play again: nothing repeats.
    seen.clear();
    world.Level(1);
    OpenMap();
    for (float t = 0; t < 20; t += testsupport::kFrame) {
        loop.Step();
        Frame();
        Watch();
    }
    EXPECT_TRUE(seen.empty()) << *seen.begin();
}

}  // namespace
}  // namespace tutorial
