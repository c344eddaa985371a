// The drawing puzzle drawn headless (the image's rows count from the bottom): the hub's drawing tab with
// its open, gated and locked entries, and a half-drawn figure under the lose popup.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene2d/Camera.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/draw/DrawPopups.h"
#include "game/minigames/draw/DrawPuzzle.h"
#include "game/minigames/run/MiniGameRunScene.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace minigamestest {
namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

// Renders the drawing tab and a half-drawn puzzle through a headless SDL backend and judges the
// images by counting pixels of an expected colour. SetUp installs the backend before a screen is
// opened, and Shot turns the next frame into a decoded image. The counts show that something of
// the right colour is there in a sufficient amount, not where it is or what shape it has.
class DrawShots : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The same size as the backend below, so pointer positions, the drawn image and the
        // counted area agree.
        engine::Screen::SetSize(960, 540);
        backend_ = engine::SdlBackend::CreateHeadless(960, 540);
        ASSERT_NE(backend_, nullptr);
        engine::Renderer::SetBackend(backend_.get());
        game::DataManager::GetInstance()->SetTutorial(game::SelectMiniGameController::kTutorialDraw, 1);
        game::GameSetting::TutDraw(1);
    }
    void TearDown() override {
        // The renderer was given a plain pointer while the fixture owns the backend, so it is
        // detached before the fixture is destroyed.
        engine::Renderer::SetBackend(nullptr);
        PopupTest::TearDown();
    }
    static Png Shot(const char* name) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        engine::Renderer::RequestScreenshot(path);
        // The request above only names the file; the picture is taken while this frame is drawn,
        // so the result can be read only afterwards.
        Frame();
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        // When the variable names a directory, a copy of the picture is kept there and replaces
        // one from an earlier run. Without it, the picture stays only in the temporary directory.
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return Png(path);
    }
    static engine::Vec2 At(int point) {
        for (const auto& handle : game::LevelDraw::Instance()->lstPoint)
            if (handle && handle->idPoint == point)
                return engine::Camera::main()->WorldToScreenPoint(handle->transform().position());
        return {};
    }
    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(DrawShots, TheDrawingTabShowsItsEntries) {
    game::GameConfigManager::Instance()->tableGameConfig.ShowDraw = 1;
    // Sets the map's level, on which it depends which entries are open; the check below needs at
    // least one with a Play button.
    game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(12);
    opener().InitUISelectMiniGame();
    Wait(1);
    game::SelectMiniGameController::Instance()->ShowTabDraw();
    Wait(3);
    Png png = Shot("draw_tab.png");
    ASSERT_TRUE(png.ok());
    const auto green = [](Rgb p) { return p.g > 150 && p.r < 80 && p.b < 100; };
    // A threshold on area: 1000 of 518400 pixels is about 0.2 percent, more than a few stray green
    // pixels.
    EXPECT_GT(png.Count(0, 0, 960, 540, green), 1000) << "the first entry's Play";
}

TEST_F(DrawShots, AHalfDrawnFigureUnderTheLosePopup) {
    game::GameSetting::IDGameDraw = 2;
    game::MiniGameRunScene::BuildScene(*engine::SceneManager::GetActiveScene());
    Wait(0.1f);
    ASSERT_NE(game::LevelDraw::Instance(), nullptr);
    for (int p : {1, 2, 3}) {
        // The first point needs a press to begin the stroke; the other two are reached by moving
        // with the pointer held down.
        p == 1 ? engine::Input::PointerDown(At(p)) : engine::Input::PointerMove(At(p));
        Frame();
    }
    Png drawn = Shot("draw_stroke.png");
    ASSERT_TRUE(drawn.ok());
    // Read from the running level because the pair is picked at random, so a fixed colour here
    // would fail with another seed.
    const engine::Color c =
        game::LevelDraw::Instance()->colorLineList[game::LevelDraw::Instance()->colorIndex];
    const auto line = [c](Rgb p) {
        // A channel may differ by less than 12 to allow for rounding and blending: for an expected
        // 155, the values 144 to 166 pass.
        return std::abs(p.r - c.r * 255) < 12 && std::abs(p.g - c.g * 255) < 12 &&
               std::abs(p.b - c.b * 255) < 12;
    };
    EXPECT_GT(drawn.Count(0, 0, 960, 540, line), 1500) << "two drawn segments in the line colour";
    // Lifting the pointer on the third point leaves the figure unfinished, which brings up the
    // lose popup for the last picture.
    engine::Input::PointerUp(At(3));
    Wait(1);
    ASSERT_NE(game::LoseDrawController::Instance(), nullptr);
    ASSERT_TRUE(Shot("draw_lose.png").ok());
}

}  // namespace
}  // namespace minigamestest
