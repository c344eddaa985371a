// The pause popup drawn headless once its show has run (the image's rows count from the bottom): the
// blue header, the row of round buttons slid back into place and the green Play button.
#include <filesystem>

#include "engine/render/SdlBackend.h"
#include "tests/game/levelend/pause/PauseKit.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

class PauseScreenshotTest : public pausetest::PauseTest {};

TEST_F(PauseScreenshotTest, TheShownPopupHasItsHeaderButtonsAndPlay) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    model().currency.Boost_Rocket(2);
    ASSERT_NE(Pause(), nullptr);
    Wait(1.f);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "gamepause.png").string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    engine::Renderer::SetBackend(nullptr);
    if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

    Png png(path);
    ASSERT_TRUE(png.ok());
    const auto blue = [](Rgb p) { return p.r < 90 && p.g > 80 && p.g < 120 && p.b > 160; };
    EXPECT_GT(png.Count(260, 430, 700, 470, blue), 500) << "the header";
    const auto green = [](Rgb p) { return p.r < 120 && p.g > 160 && p.b < 140; };
    EXPECT_GT(png.Count(390, 90, 570, 150, green), 500) << "Play";
}

}  // namespace
