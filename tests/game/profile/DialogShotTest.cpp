// The player's dialogs drawn from their layouts: each shows its panel with its main button where the
// layout puts it. The pictures stay in the test folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/profile/EditProfileController.h"
#include "game/profile/SettingController.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace game {
namespace {

class DialogShots : public popuptest::PopupTest {
protected:
    struct Shot {
        const char* name;
        std::function<void()> open;
        int x0, y0, x1, y1;  // where the button of interest sits (rows from the bottom)
        std::function<bool(testsupport::Rgb)> colour;
    };

    void CloseAll() {
        for (int i = 0; i < 4 && Top(); ++i) {
            Top()->OnClickBtnClose();
            Wait(0.6f);
        }
    }
    // Opens each dialog in turn on a 960x540 screen and checks its button's colour where the layout puts it.
    void Check(const std::vector<Shot>& shots) {
        for (const Shot& s : shots) {
            SCOPED_TRACE(s.name);
            s.open();
            Wait(1.f);
            const std::string path =
                (std::filesystem::path(::testing::TempDir()) / ("dialog_" + std::string(s.name) + ".png"))
                    .string();
            engine::Renderer::RequestScreenshot(path);
            Frame();
            ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
            testsupport::PngImage png(path);
            ASSERT_TRUE(png.ok());
            EXPECT_GT(png.Count(s.x0, s.y0, s.x1, s.y1, s.colour), 500);
        }
    }
};

TEST_F(DialogShots, TheDialogsAreDrawnFromTheirLayouts) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    const auto green = [](testsupport::Rgb p) { return p.r < 80 && p.g > 150 && p.b < 100; };
    const auto red = [](testsupport::Rgb p) { return p.r > 200 && p.g < 110 && p.b < 110; };
    const auto blue = [](testsupport::Rgb p) { return p.r < 90 && p.g > 100 && p.g < 150 && p.b > 190; };
    Check({
        {"settings", [&] { opener().InitUISetting(); }, 460, 320, 560, 345,
         blue},  // sign-in on the settings tab
        {"language", [&] { SettingController::Instance()->OnClickBtnLanguage(); }, 420, 115, 540, 135, green},
        {"rate", [&] { CloseAll(), opener().InitUIRate(); }, 420, 160, 540, 180,
         green},  // the free reward's claim
        {"quit", [&] { CloseAll(), opener().InitUIQuitGame(); }, 520, 180, 620, 200, red},
    });
    engine::Renderer::SetBackend(nullptr);
}

TEST_F(DialogShots, TheProfileDialogsAreDrawnFromTheirLayouts) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    DataManager::Instance()->GetDataWorldmap(GameSetting::IDWorldMap).Level(12);
    GameSetting::idNewAvatar = 3;
    const auto red = [](testsupport::Rgb p) { return p.r > 200 && p.g < 110 && p.b < 110; };
    const auto green = [](testsupport::Rgb p) { return p.g > p.r + 50 && p.g > p.b + 50; };
    const auto blue = [](testsupport::Rgb p) { return p.r < 90 && p.g > 100 && p.g < 150 && p.b > 190; };
    Check({
        {"profile", [&] { opener().InitUIEditProfile(); }, 420, 20, 540, 60, green},  // OK
        {"name", [&] { EditProfileController::Instance()->OnClickBtnEditName(); }, 420, 175, 540, 215, green},
        {"new_avatar", [&] { CloseAll(), opener().InitUINewAvatar(); }, 650, 355, 690, 395, red},  // close
        {"login", [&] { CloseAll(), opener().InitUILoginFB(); }, 500, 150, 640, 190, blue},        // sign in
    });
    engine::Renderer::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
