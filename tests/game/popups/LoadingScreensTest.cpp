// Scene changes behind the loading screen: one load at a time, the flag cleared by the finished load,
// and the curtain change inside the hospital scene.
#include "engine/core/Scene.h"
#include "game/startup/LoadingController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

class LoadingScreensTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        built.clear();
        // Registrations outlive the test, so the builders record into a static list.
        for (const char* name : {"MapHos1", "MiniGame"})
            engine::SceneManager::Register(name, [name](engine::Scene&) { built.push_back(name); });
    }
    static inline std::vector<std::string> built;
};

TEST_F(LoadingScreensTest, ASecondSceneLoadWhileOneRunsIsIgnoredAndTheFlagClearsWhenItLands) {
    int hidden = 0;
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    opener().CreatLoadingScene("MapHos1", [&] { ++hidden; });
    opener().CreatLoadingScene("MiniGame");
    EXPECT_TRUE(opener().isLoadingScene);
    EXPECT_TRUE(game::LoadingController::isShow);
    EXPECT_EQ(game::GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_TRUE(game::TopbarManager::Shown());
    for (int i = 0; i < 10 && hidden == 0; ++i) Frame();
    EXPECT_EQ(built, std::vector<std::string>{"MapHos1"});
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(opener().isLoadingScene);
    EXPECT_FALSE(game::LoadingController::isShow);
    // The opener and its canvas lived through the change.
    EXPECT_EQ(game::UIController::Instance(), &opener());
    EXPECT_NE(opener().canvasObject(), nullptr);
}

TEST_F(LoadingScreensTest, CurtainChangeInsideTheHospitalSwitchesToTheMapAfterItsTime) {
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    int hidden = 0;
    opener().CreatLoadingSceneMap(1.f, [&] { ++hidden; });
    EXPECT_EQ(game::GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_TRUE(game::LoadingController::isShow);
    Wait(0.9f);
    EXPECT_EQ(hidden, 0);
    Wait(0.2f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(game::LoadingController::isShow);
    EXPECT_TRUE(built.empty());
}

TEST_F(LoadingScreensTest, MinigameLoadingPlaysItsSoundEvenWhileALoadRuns) {
    opener().isLoadingScene = true;
    opener().CreatLoadingSceneMiniGame();
    EXPECT_NE(game::AudioManager::Instance()->GetChannel("Sound_Load_Minigame"), nullptr);
    EXPECT_FALSE(game::LoadingController::isShow);
}

}  // namespace
