// The hub's pull-pin and endless tabs, the lock notice and the map's minigame offer drawn headless once
// their shows have run (the image's rows count from the bottom): the entries' numbered icons and open
// headers, the endless result slots, the offer's picture and buttons.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SdlBackend.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/UIInfoMinigame.h"
#include "game/minigames/WarningLockMinigame.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace minigamestest {
namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

class MiniGameShots : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Screen::SetSize(960, 540);
        backend_ = engine::SdlBackend::CreateHeadless(960, 540);
        ASSERT_NE(backend_, nullptr);
        engine::Renderer::SetBackend(backend_.get());
        game::DataManager::GetInstance()->SetTutorial(game::SelectMiniGameController::kTutorialDraw, 1);
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        PopupTest::TearDown();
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
    static void Level(int level) {
        game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(level);
    }
    std::unique_ptr<engine::SdlBackend> backend_;
};

// The open header's blue, the pull-pin icons' glass and the endless icons' red roof.
bool HeaderBlue(Rgb p) { return p.r > 95 && p.r < 125 && p.g > 165 && p.g < 195 && p.b > 220; }
bool Glass(Rgb p) { return p.r > 150 && p.r < 180 && p.g > 200 && p.g < 230 && p.b > 230; }

TEST_F(MiniGameShots, ThePullPinTabShowsOpenNumberedLevelsAndLockedOnes) {
    Level(40);
    game::DataManager::GetInstance()->SetTutorial("LevelMiniGame8", 1);
    opener().InitUISelectMiniGame();
    Wait(3);
    Png png = Shot("minigame_pullpin_tab.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.Count(0, 0, 960, 540, HeaderBlue), 1500) << "open entries' headers";
    EXPECT_GT(png.Count(0, 0, 960, 540, Glass), 1500) << "pull-pin icons";
}

TEST_F(MiniGameShots, TheEndlessTabShowsEachHospitalsPlay) {
    Level(30);
    opener().InitUISelectMiniGame();
    Wait(1);
    game::SelectMiniGameController::Instance()->ShowTabEndless();
    Wait(3);
    Png png = Shot("minigame_endless_tab.png");
    ASSERT_TRUE(png.ok());
    const auto roof = [](Rgb p) { return p.r > 210 && p.g > 70 && p.g < 100 && p.b > 65 && p.b < 95; };
    EXPECT_GT(png.Count(0, 0, 960, 540, roof), 500) << "endless icons";
}

TEST_F(MiniGameShots, TheLockNoticeAndTheOfferDrawTheirParts) {
    game::WarningLockMinigame::Open(52, "City Hospital");
    Wait(1);
    ASSERT_TRUE(Shot("minigame_lock_notice.png").ok());
    game::WarningLockMinigame::Instance()->OnClickBtnClose();
    Wait(1);
    game::GameSetting::PinMode = 1;
    game::GameSetting::PinLevel = 1;
    game::GameSetting::RewardNum = {250, 2};
    opener().InitUIInfoMinigame();
    Wait(1);
    Png png = Shot("minigame_offer.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.Count(0, 0, 960, 540, Glass), 3000) << "the pull-pin picture";
}

}  // namespace
}  // namespace minigamestest
