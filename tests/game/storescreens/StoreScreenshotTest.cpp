// The full store and both shortage stores drawn headless (rows count from the bottom): the tab row at
// the top, green buy buttons among the cells. CORVENNA_KEEP_SHOTS=<folder> keeps the pictures.
#include <filesystem>

#include "engine/render/SdlBackend.h"
#include "game/store/AdsFreeManager.h"
#include "tests/game/storescreens/StoreScreensTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using game::StoreController;
using testsupport::Rgb;
using Png = testsupport::PngImage;

// Draws the stores into PNG files without a window and judges each picture by counting pixels of
// one colour inside a rectangle. A single test walks through all the screens, so the full store
// and the gem store are each hidden, with a frame to settle, before the next one opens. The test
// must create backend_ before the first Shoot.
class StoreScreenshotTest : public storescreens::StoreScreensTest {
public:
    // Lets the pop-in end, then draws one frame (only that frame needs the renderer).
    std::string Shoot(const std::string& name) {
        Wait(1.5f);
        const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        // The renderer gets a plain pointer while backend_ keeps ownership. The request has to
        // come before Frame, which draws the picture, and the backend is detached again straight
        // after.
        engine::Renderer::SetBackend(backend_.get());
        engine::Renderer::RequestScreenshot(path);
        Frame();
        engine::Renderer::SetBackend(nullptr);
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        // Without the variable nothing is copied. The folder must already exist, since copy_file
        // throws when it cannot write; overwriting lets repeated runs reuse the same folder.
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(StoreScreenshotTest, TheStoreAndTheShortageStoresShowTheirCellsAndBuyButtons) {
    // The screen and the backend share one size, so the rectangles below can be given in screen
    // pixels.
    engine::Screen::SetSize(960, 540);
    backend_ = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend_, nullptr);
    // Both other channels need an upper bound: (60, 180, 80) counts as green, while a yellow such
    // as (220, 200, 60) fails on red.
    const auto green = [](Rgb p) { return p.r < 90 && p.g > 140 && p.b < 110; };

    OpenStore([](StoreController& s) { s.OpenStoreGems(); });
    Png full(Shoot("store_full"));
    ASSERT_TRUE(full.ok());
    // Stopping at row 480 of 540 leaves out the top 60 rows, so green in the tab row is not taken
    // for a buy button.
    EXPECT_GT(full.Count(0, 0, 960, 480, green), 2000) << "buy buttons";
    StoreController::Instance()->scrollRect->SetHorizontalNormalizedPosition(1);  // the far end: lives, free gems
    Png end(Shoot("store_hearts"));
    const auto pink = [](Rgb p) { return p.r > 220 && p.g < 120 && p.b > 120; };
    EXPECT_GT(end.Count(0, 0, 960, 480, pink), 500) << "the unlimited-lives hearts";
    Level(30);  // every booster on sale
    game::DataManager::GetInstance()->SetTutorial("Boost1_Map", 1);
    StoreController::Instance()->OnClickBtnTab(2);
    Png boosts(Shoot("store_boosts"));
    EXPECT_GT(boosts.Count(0, 0, 960, 480, green), 1000) << "booster prices";
    StoreController::Instance()->OnHide(true);
    Frame();

    model().currency.CurrentGem(5);
    opener().InitUIStoreSmall([](game::PopWindowsBase* popup) {
        if (auto* store = dynamic_cast<game::StoreSmallController*>(popup)) store->SetData(300);
    });
    Png gems(Shoot("store_gem_shortage"));
    EXPECT_GT(gems.Count(240, 100, 720, 440, green), 500) << "the two packs' buttons";
    game::StoreSmallController::Instance()->OnHide(true);
    Frame();

    // The player type and the coin ad limit are set before the store opens, so it is built with
    // them.
    game::GameSetting::_typeUser = game::TYPE_USER::IAA;
    game::AdsFreeManager::limitAdsCoin = 3;
    opener().InitUIStoreAISmall([](game::PopWindowsBase* popup) {
        if (auto* store = dynamic_cast<game::StoreAISmallController*>(popup)) store->OutOfGem(3, 800, 300, nullptr);
    });
    Png coins(Shoot("store_out_of_coins"));
    EXPECT_GT(coins.Count(0, 0, 960, 540, green), 1000) << "conversion and coin packs";
    // The limit is a static and would otherwise carry over into later tests.
    game::AdsFreeManager::limitAdsCoin = 0;
}

}  // namespace
