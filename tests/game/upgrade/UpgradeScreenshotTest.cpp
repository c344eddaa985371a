// The upgrade screen of hospitals 1 and 4 drawn headless (the image's rows count from the bottom): the
// blue backdrop, the yellow chosen tab, the list's rows and the green Play button where the layout
// puts them.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "game/upgrade/UpgradeItemBase.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

// Renders the upgrade screen through a headless SDL backend and checks it in two ways. One test
// counts pixels of an expected colour inside fixed boxes, for hospitals 1 and 4. The other buys a
// rank and compares the row's marks and texts from before and after; its pictures are written for
// viewing and are not measured. In both, the screen size and backend are set before the screen
// opens, and a screenshot request needs a following Frame to be carried out.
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
    // The renderer was given only a raw pointer, so it is detached before the local backend is
    // destroyed at the end of the test.
    engine::Renderer::SetBackend(nullptr);
    // When the variable is set, it names a folder that receives a copy of the picture, replacing
    // an older one. The folder must already exist, because this form of copy_file throws on
    // failure.
    if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);

    Png png(path);
    ASSERT_TRUE(png.ok());
    const auto yellow = [](Rgb p) { return p.r > 200 && p.g > 150 && p.b < 110; };
    // The boxes are given as corners in the 960 by 540 picture, with y counted from the bottom, so
    // this one lies near the top. It holds 140 x 40 = 5600 pixels, of which more than 500 must be
    // yellow.
    EXPECT_GT(png.Count(190, 410, 330, 450, yellow), 500) << "the chosen All tab";
    const auto light = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    // The box holds 840 x 250 = 210000 pixels, so a little under a fifth must be light. This
    // leaves room for icons, texts and gaps between rows.
    EXPECT_GT(png.Count(60, 150, 900, 400, light), 40000) << "the rows of the list";
    const auto green = [](Rgb p) { return p.r < 90 && p.g > 140 && p.b < 110; };
    EXPECT_GT(png.Count(740, 30, 880, 80, green), 1500) << "Play";
}

INSTANTIATE_TEST_SUITE_P(Hospitals, UpgradeScreenshotTest, ::testing::Values(1, 4));

// What a purchase changes on the screen, drawn before and after: the row's lit rank marks, its effect
// values and its price.
class UpgradePurchaseShotTest : public upgradetest::ScreenTest {
protected:
    // Counts the active rank marks whose sprite name does not contain "none". A row with five
    // marks, three of them on a "none" sprite, gives 2. Empty handles are skipped.
    static int Lit(const game::UpgradeItemBase& row) {
        int lit = 0;
        for (const auto& mark : row.imgRank)
            if (mark && mark->gameObject()->activeInHierarchy() &&
                mark->sprite().name.find("none") == std::string::npos)
                ++lit;
        return lit;
    }
    static std::string Shot(const std::string& name) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        engine::Renderer::RequestScreenshot(path);
        Frame();
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return path;
    }
};

TEST_F(UpgradePurchaseShotTest, ABoughtRankLightsAMarkAndMovesTheValuesOn) {
    game::GameSetting::IDHospital(1);
    Level(12);
    Coins(5000);
    engine::Screen::SetSize(1920, 1080);
    auto backend = engine::SdlBackend::CreateHeadless(1920, 1080);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    // An outfit on offer: the Staff group shows the wardrobe tab with its picture.
    config().tableGameConfig.OpenChangeFahion = 1;
    config().tableGameConfig.LevelUnlock_Fashion = 8;
    game::DataManager::GetDataModel()->fashion.IdFashionRadom(7);
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(list(), nullptr);
    Wait(0.5f);
    Shot("upgrade_staff.png");
    game::UpgradeItemBase* row = nullptr;
    // Takes the first revenue row that can still be bought: unlocked, below its top rank and with
    // its button active.
    for (const auto& r : list()->lstItemRevenue)
        if (r && r->unlocked && !r->maxedRank && r->btnUpgrade &&
            r->btnUpgrade->gameObject()->activeInHierarchy()) {
            row = r.Get();
            break;
        }
    ASSERT_NE(row, nullptr);
    screen().ShowUpgrade(game::TabUpgradeWantShow::Revenue);
    Wait(1.f);
    Shot("upgrade_before.png");
    // The count and texts are taken before the press, the texts as copies, because the same row
    // object is read again afterwards.
    const int lit = Lit(*row);
    const std::string values = row->txtUpgradeInfo2->text(), price = row->txtPrice->text();
    Press(row->btnUpgrade);
    Wait(1.f);
    Shot("upgrade_after.png");
    engine::Renderer::SetBackend(nullptr);
    EXPECT_EQ(Lit(*row), lit + 1) << "one more mark lit";
    EXPECT_NE(row->txtUpgradeInfo2->text(), values) << "the values move to the next rank";
    EXPECT_NE(row->txtPrice->text(), price);
}

}  // namespace
