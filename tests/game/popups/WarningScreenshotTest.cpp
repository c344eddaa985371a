// The warning popup is a real screen: rendered headless over an empty scene, its backdrop, panel,
// title and OK button are where the layout puts them.
#include <SDL.h>

#include <filesystem>

#include "engine/render/SdlBackend.h"
#include "game/popups/WarningController.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

bool Near(Rgb p, Rgb q, int tolerance = 12) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

class WarningScreenshotTest : public popuptest::PopupTest {};

TEST_F(WarningScreenshotTest, WarningShowsItsTitleAndButtonOverAnEmptyScene) {
    // Half the design size: the canvas scales everything by 0.5.
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::SetClearColor({1, 1, 1, 1});  // white, so the dark backdrop shows against it

    opener().ShowWarning(static_cast<int>(game::WarningController::WARNING_TYPE::NO_INTERNET));
    Wait(0.7f);  // the backdrop has faded in and the buttons are awake
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "warning.png").string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    engine::Renderer::SetBackend(nullptr);

    Png png(path);
    ASSERT_TRUE(png.ok());
    // Outside the panel: the empty white scene seen through the backdrop, black at alpha 0xC8.
    EXPECT_TRUE(Near(png.At(40, 40), {255 - 0xC8, 255 - 0xC8, 255 - 0xC8})) << png.At(40, 40).r;
    // The panel (500 x 300 around the centre) in its light colour.
    EXPECT_TRUE(Near(png.At(300, 300), {0xF4, 0xEE, 0xDC}));
    // The OK button, 160 x 55 centred 95 px below the middle: green around its white caption.
    EXPECT_TRUE(Near(png.At(420, 175), {0x2E, 0xAA, 0x4A}));
    const int caption =
        png.Count(440, 155, 520, 195, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(caption, 20);
    // The title band along the panel's top edge, blue with the white title text.
    EXPECT_TRUE(Near(png.At(330, 392), {0x37, 0x60, 0xB5}, 20));
    const int title =
        png.Count(380, 370, 580, 415, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(title, 40);
    // The message in dark text on the panel.
    const int message =
        png.Count(260, 240, 700, 330, [](Rgb p) { return p.r < 120 && p.g < 120 && p.b < 140; });
    EXPECT_GT(message, 40);
}

}  // namespace
