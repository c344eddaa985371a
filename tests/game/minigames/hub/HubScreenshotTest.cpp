// The minigame hub and the level popup with a shortcut, drawn headless once their shows have run (the
// image's rows count from the bottom): the hub's tab row and its first tab's entry cards; the level
// popup's racing shortcut left of its panel.
#include <filesystem>

#include "engine/render/SdlBackend.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/level/SellectLevel.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PngImage.h"
#include "tests/support/RacingStage.h"

namespace hubtest {
namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

class HubScreenshotTest : public leveltest::LevelTest {
protected:
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        racingstage::Clear();
        LevelTest::TearDown();
    }
    // Draws the next frame into a PNG named `name` (kept under CORVENNA_KEEP_SHOTS_DIR when set).
    static Png Shot(const char* name) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        engine::Renderer::RequestScreenshot(path);
        Frame();
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return Png(path);
    }
};

TEST_F(HubScreenshotTest, TheHubShowsItsTabsAndTheFirstTabsEntries) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    PlayerLevel(15);
    game::DataManager::GetInstance()->SetTutorial(game::SelectMiniGameController::kTutorialDraw, 1);
    opener().InitUISelectMiniGame();
    Wait(1.5f);
    ASSERT_NE(game::SelectMiniGameController::Instance(), nullptr);
    Png png = Shot("minigamehub.png");
    ASSERT_TRUE(png.ok());
    const auto cream = [](Rgb p) { return p.r > 240 && p.g > 235 && p.b > 210 && p.b < 235; };
    EXPECT_GT(png.Count(100, 100, 860, 330, cream), 2000) << "entry cards";
    const auto red = [](Rgb p) { return p.r > 200 && p.g < 110 && p.b < 110; };
    EXPECT_GT(png.Count(100, 380, 860, 440, red), 200) << "the selected pull-pin tab";
}

TEST_F(HubScreenshotTest, TheLevelPopupShowsARacingShortcut) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    racingstage::Stage(1, true);
    PlayerLevel(7);
    opener().InitUISellectLevel();
    Wait(1.5f);
    ASSERT_NE(game::SellectLevel::Instance(), nullptr);
    Png png = Shot("levelpopup_shortcut.png");
    ASSERT_TRUE(png.ok());
    const auto green = [](Rgb p) { return p.r < 120 && p.g > 160 && p.b < 140; };
    EXPECT_GT(png.Count(20, 200, 140, 300, green), 300) << "the racing badge left of the panel";
}

}  // namespace
}  // namespace hubtest
