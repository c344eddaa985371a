// The ambulance runner drawn headless (the image's rows count from the bottom): the start screen with its
// Play button, the road in play with the run's top bar, and the lose and win popups over the road.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SdlBackend.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/run/MiniGameRunScene.h"
#include "game/minigames/run/RunPopups.h"
#include "game/minigames/run/Runner.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace minigamestest {
namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

// The renderer has no backend except inside Shot, so Wait and Frame advance the game without
// drawing. A test drives the game to a state, takes one picture and counts the pixels whose colour
// passes a predicate.
class RunnerShots : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Has to match the backend's size: the rectangles given to Count are pixel positions in a
        // 960x540 picture.
        engine::Screen::SetSize(960, 540);
        backend_ = engine::SdlBackend::CreateHeadless(960, 540);
        ASSERT_NE(backend_, nullptr);
        game::GameSetting::IDGameDraw = 0;
        game::GameSetting::BackGroundMiniGameRunner(1);
        game::DataManager::GetInstance()->SetTutorial("TutorialMinigameRun1", 1);
    }
    // Tests have to call this themselves, after SetUp has written the settings. The wait lets the
    // scene run for 1.2 s before anything is tapped or drawn.
    static void Enter() {
        game::MiniGameRunScene::BuildScene(*engine::SceneManager::GetActiveScene());
        Wait(1.2f);
    }
    // The renderer was handed a raw pointer to backend_, so it is detached here, before the
    // fixture's unique_ptr frees the backend.
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        PopupTest::TearDown();
    }
    // Drawn only for the shot: the frames between go by without a picture.
    Png Shot(const char* name) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        engine::Renderer::SetBackend(backend_.get());
        // The request has to precede Frame, which draws the picture, and the backend has to stay
        // attached until that frame is over.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        engine::Renderer::SetBackend(nullptr);
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        // With the variable set, the picture is also copied to that directory. The directory must
        // already exist, because this copy_file overload throws on failure.
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return Png(path);
    }
    // The bounds are exclusive and keep to a narrow blue-grey: (90, 95, 107) counts, while (100,
    // 95, 107) fails on red.
    static bool Road(Rgb p) {
        return p.r > 80 && p.r < 100 && p.g > 85 && p.g < 105 && p.b > 95 && p.b < 120;
    }
    static bool Green(Rgb p) { return p.g > 150 && p.r < 80 && p.b < 100; }
    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(RunnerShots, TheHubsRunnerTabShowsItsEntry) {
    game::DataManager::GetInstance()->SetTutorial(game::SelectMiniGameController::kTutorialDraw, 1);
    game::DataManager::GetDataModel()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(40);
    opener().InitUISelectMiniGame();
    Wait(1);
    game::SelectMiniGameController::Instance()->ShowTabRunner();
    Wait(1);
    Png png = Shot("runner_tab.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.Count(0, 0, 960, 540, Green), 1000) << "the entry's Play";
}

TEST_F(RunnerShots, TheStartScreenShowsTheRoadAndPlay) {
    Enter();
    Png png = Shot("runner_start.png");
    ASSERT_TRUE(png.ok());
    // The strip holds 960 x 250 = 240000 pixels, so a quarter of it has to be road coloured. That
    // leaves room for whatever else covers the lanes.
    EXPECT_GT(png.Count(0, 0, 960, 250, Road), 60000) << "the three lanes fill the lower half";
    EXPECT_GT(png.Count(380, 100, 580, 190, Green), 3000) << "Play";
}

TEST_F(RunnerShots, AnUnshieldedCrashUnderTheLosePopupAndAWinUnderTheWinPopup) {
    Enter();
    auto& run = *game::MiniGameRunController::Instance();
    Tap(run.btnPlay.Get());
    Wait(1.2f);
    auto& spawner = *game::SpawnItemMinigameRun::Instance();
    // Pushes the timed spawning far beyond the test, so the item spawned by hand on the next line
    // is the one to meet the runner.
    spawner.timeSpwan = 1e6f;
    spawner.SpawnItem();
    engine::GameObject* obstacle = spawner.lstItemSpawn.back().Get();
    // The tag is set by hand, so the outcome doesn't depend on which item SpawnItem picked.
    obstacle->SetTag("ItemDie");
    obstacle->transform().SetPosition({run.objCus->transform().position().x + 3, run.LanePoint(2).y, 0});
    // Runs frame by frame for at most 5 s of game time and stops once the lose popup exists. The
    // assertion after it tells a crash from a timeout.
    for (float t = 0; t < 5 && !game::LoseMinigameRun::Instance(); t += 1.f / 60) Frame();
    ASSERT_NE(game::LoseMinigameRun::Instance(), nullptr);
    Wait(1);
    Png lose = Shot("runner_lose.png");
    ASSERT_TRUE(lose.ok());
    EXPECT_GT(lose.Count(0, 0, 960, 540, Green), 2000) << "Continue";
    // The totals are filled in before the popup opens, so it has amounts to show although this run
    // was lost.
    run.totalCoinClaim = 40, run.totalGemClaim = 1, run.totalPointClaim = 7, run.totalBoostSpeed = 2;
    opener().InitUINextMinigameRun();
    Wait(2);
    Png win = Shot("runner_win.png");
    ASSERT_TRUE(win.ok());
    const auto gold = [](Rgb p) { return p.r > 230 && p.g > 180 && p.g < 225 && p.b < 90; };
    EXPECT_GT(win.Count(0, 0, 960, 540, gold), 400) << "the coin and point lines";
}

}  // namespace
}  // namespace minigamestest
