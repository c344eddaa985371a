// The upgrade screen of hospitals 1 and 4 drawn headless (the image's rows count from the bottom): the
// blue backdrop, the yellow chosen tab, the list's rows and the green Play button where the layout
// puts them.
#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

class UpgradeScreenshotTest : public upgradetest::ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeScreenshotTest, ShowsTabsRowsAndPlay) {
    const int hospital = GetParam();
    game::GameSetting::IDHospital(hospital);
    Level(game::GameSetting::TotalLevelHos(hospital) - 5);
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    ASSERT_NE(Open(), nullptr);
    Wait(1.f);
    const std::string name = "upgrade" + std::to_string(hospital) + ".png";
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    engine::Renderer::SetBackend(nullptr);
    if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);

    Png png(path);
    ASSERT_TRUE(png.ok());
    const auto yellow = [](Rgb p) { return p.r > 200 && p.g > 150 && p.b < 110; };
    EXPECT_GT(png.Count(190, 410, 330, 450, yellow), 500) << "the chosen All tab";
    const auto light = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(png.Count(60, 150, 900, 400, light), 40000) << "the rows of the list";
    const auto green = [](Rgb p) { return p.r < 90 && p.g > 140 && p.b < 110; };
    EXPECT_GT(png.Count(740, 30, 880, 80, green), 1500) << "Play";
}

INSTANTIATE_TEST_SUITE_P(Hospitals, UpgradeScreenshotTest, ::testing::Values(1, 4));

}  // namespace
