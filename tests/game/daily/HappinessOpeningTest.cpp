// The happiness button's notice dot on the road a player takes: arriving on the map at the happiness
// unlock level plays the tutorial's happiness opening, whose flag lets the dot show.
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/daily/HappinessManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/support/LevelBench.h"

namespace game {
namespace {

class HappinessOpening : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        ConnectDB::LoadDataGame();  // the start-up's load, which reads the map's tutorials
        GameSetting::Open_Event_Happines = 1;
        GameSetting::LevelUnlock_Event_Happines = kUnlockLevel;
        GameSetting::isCheckAutoShowPopup = false;  // a fresh start's first arrival runs its queue
    }
    static constexpr int kUnlockLevel = 8;  // the built-in version file's
};

TEST_F(HappinessOpening, TheTutorialsOpeningAtTheUnlockLevelLetsTheButtonShowItsDot) {
    SetPlayerLevel(kUnlockLevel);
    SetHospital(1);
    engine::SceneManager::LoadScene(MapScene::SceneName(1));
    Frame();
    Frame();
    ASSERT_NE(MapButtonController::Instance(), nullptr);
    EXPECT_FALSE(TutorialManage::HasTutorial(HappinessManager::kTutorialKey));
    game::LoopPlayer loop;
    for (float t = 0; t < 30 && !TutorialManage::HasTutorial(HappinessManager::kTutorialKey);
         t += testsupport::kFrame) {
        loop.Step();
        Frame();
    }
    ASSERT_TRUE(TutorialManage::HasTutorial(HappinessManager::kTutorialKey))
        << "the opening was shown and tapped";
    MapButtonController* map = MapButtonController::Instance();
    ASSERT_NE(map, nullptr);
    map->CheckShowBtnHappiness();
    ASSERT_NE(map->btnHappiness.Get(), nullptr);
    EXPECT_TRUE(map->btnHappiness->gameObject()->activeSelf());
    EXPECT_TRUE(map->btnHappiness->goNoti->activeSelf()) << "never opened yet";
}

}  // namespace
}  // namespace game
