// The win popup drawn headless after its show (the image's rows count from the bottom): the red banner at the
// top, the reward row with the coin and the green Continue button where the layout puts them.
#include <filesystem>

#include "engine/render/SdlBackend.h"
#include "tests/game/levelend/WinTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

class GameWinScreenshotTest : public wintest::WinTest {};

TEST_F(GameWinScreenshotTest, TheShowEndsOnTheBannerTheRewardsAndContinue) {
    config().tableGameConfig.ControlStreakreward = 0;
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    game::GameSetting::_CoinCusFinish = 120;
    game::GameSetting::rewardGem = 2;
    Driver();
    ASSERT_NE(OpenWin(), nullptr);
    Wait(5.f);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "gamewin.png").string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    engine::Renderer::SetBackend(nullptr);
    if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

    Png png(path);
    ASSERT_TRUE(png.ok());
    const auto red = [](Rgb p) { return p.r > 180 && p.g < 110 && p.b < 110; };
    EXPECT_GT(png.Count(320, 430, 640, 480, red), 500) << "the banner";
    const auto gold = [](Rgb p) { return p.r > 200 && p.g > 150 && p.b < 90; };
    EXPECT_GT(png.Count(300, 280, 660, 370, gold), 100) << "the coin of the reward row";
    const auto green = [](Rgb p) { return p.r < 80 && p.g > 140 && p.b < 100; };
    EXPECT_GT(png.Count(400, 80, 560, 130, green), 500) << "Continue";
}

}  // namespace
