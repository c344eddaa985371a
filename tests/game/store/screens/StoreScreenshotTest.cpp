// The full store, both shortage stores, the conversion and the booster popups drawn headless (rows count from
// the bottom): the tab row at the top, green buy buttons among the cells. CORVENNA_KEEP_SHOTS=<folder> keeps
// the pictures.
#include <filesystem>

#include "engine/render/SdlBackend.h"
#include "game/store/AdsFreeManager.h"
#include "game/store/BuyBoostController.h"
#include "game/store/ConvertController.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using game::StoreController;
using testsupport::Rgb;
using Png = testsupport::PngImage;

// Fixture that attaches a renderer just for the frame being captured. Waits and other frames run
// without one.
class StoreScreenshotTest : public storescreens::StoreScreensTest {
public:
    // Lets the pop-in end, then draws one frame (only that frame needs the renderer).
    std::string Shoot(const std::string& name) {
        Wait(1.5f);
        const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        engine::Renderer::SetBackend(backend_.get());
        // The request has to come before the frame, because that frame draws the picture and
        // writes it out.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        engine::Renderer::SetBackend(nullptr);
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        // The folder must already exist: this form of copy_file throws on failure. A picture of
        // the same name is overwritten.
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // The fixture owns the backend and the renderer gets a bare pointer, which Shoot clears again
    // after each picture.
    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(StoreScreenshotTest, TheStoreScreensShowTheirCellsAndBuyButtons) {
    // The screen size matches the backend's, and the pixel areas below are written for 960 by 540.
    engine::Screen::SetSize(960, 540);
    backend_ = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend_, nullptr);
    // Takes a clear green such as (60, 180, 80), while (100, 180, 80) fails on its red. The counts
    // below are low floors that show the buttons were drawn, not exact matches.
    const auto green = [](Rgb p) { return p.r < 90 && p.g > 140 && p.b < 110; };

    OpenStore([](StoreController& s) { s.OpenStoreGems(); });
    Png full(Shoot("store_full"));
    ASSERT_TRUE(full.ok());
    // Rows count from the bottom, so stopping at 480 leaves out the top 60, where the tabs are.
    EXPECT_GT(full.Count(0, 0, 960, 480, green), 2000) << "buy buttons";
    StoreController::Instance()->scrollRect->SetHorizontalNormalizedPosition(
        1);  // the far end: lives, free gems
    Png end(Shoot("store_hearts"));
    const auto pink = [](Rgb p) { return p.r > 220 && p.g < 120 && p.b > 120; };
    EXPECT_GT(end.Count(0, 0, 960, 480, pink), 500) << "the unlimited-lives hearts";
    // Level and tutorial are set before the tab is opened, since a locked booster hides its buy
    // button.
    Level(30);  // every booster on sale
    game::DataManager::GetInstance()->SetTutorial("Boost1_Map", 1);
    StoreController::Instance()->OnClickBtnTab(2);
    Png boosts(Shoot("store_boosts"));
    EXPECT_GT(boosts.Count(0, 0, 960, 480, green), 1000) << "booster prices";
    // Each popup is closed before the next opens, so that its green buttons are not counted in the
    // next picture.
    StoreController::Instance()->OnHide(true);
    Frame();

    model().currency.CurrentGem(5);
    opener().InitUIStoreSmall([](game::PopWindowsBase* popup) {
        if (auto* store = dynamic_cast<game::StoreSmallController*>(popup)) store->SetData(300);
    });
    Png gems(Shoot("store_gem_shortage"));
    // Counts just the middle of the screen, 480 by 340 pixels, where the popup's buttons are
    // expected.
    EXPECT_GT(gems.Count(240, 100, 720, 440, green), 500) << "the two packs' buttons";
    game::StoreSmallController::Instance()->OnHide(true);
    Frame();

    // An IAA player with ads left under the limit gets the ad panel in place of the last coin
    // pack.
    game::GameSetting::_typeUser = game::TYPE_USER::IAA;
    game::AdsFreeManager::limitAdsCoin = 3;
    game::AdsFreeManager::RewardCoinIAA = 200;
    opener().InitUIStoreAISmall([](game::PopWindowsBase* popup) {
        // A gem price of 3 for an upgrade of 800 coins with 300 missing. No action is needed
        // because nothing is clicked.
        if (auto* store = dynamic_cast<game::StoreAISmallController*>(popup))
            store->OutOfGem(3, 800, 300, nullptr);
    });
    Png coins(Shoot("store_out_of_coins"));
    EXPECT_GT(coins.Count(0, 0, 960, 540, green), 1000) << "conversion and coin packs";
    game::StoreAISmallController::Instance()->OnHide(true);
    Frame();
    // These two are global, so they go back to zero once the picture is taken.
    game::AdsFreeManager::limitAdsCoin = game::AdsFreeManager::RewardCoinIAA = 0;

    model().currency.CurrentGem(50);
    // This popup gets its kind of shortage and the amount, 250 coins, directly in the call.
    opener().InitUIConvert(static_cast<int>(game::INSUFFICIENT_TYPE::COIN), 250, nullptr, false);
    Png convert(Shoot("store_convert"));
    EXPECT_GT(convert.Count(240, 100, 720, 440, green), 500) << "the convert button";
    game::ConvertController::Instance()->OnHide(true);
    Frame();
    // The booster popup is filled in its callback, here with Freeze, before the picture is taken.
    opener().InitUIBuyBoost([](game::PopWindowsBase* popup) {
        if (auto* buy = dynamic_cast<game::BuyBoostController*>(popup))
            buy->SetUIAndData(game::BOOST_TYPE::Freeze);
    });
    Png boost(Shoot("store_buy_boost"));
    EXPECT_GT(boost.Count(240, 100, 720, 440, green), 500) << "the buy button";
}

}  // namespace
