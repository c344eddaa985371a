// The map as a player first sees it, drawn headless: the hospital's map with the HUD's Play button and
// columns, and the top bar's counters above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "tests/game/play/PlayBench.h"
#include "tests/support/PngImage.h"

namespace {

using game::GameSetting;
using testsupport::Rgb;

// Green must lead both other channels by more than 40: (60, 101, 60) passes and (60, 100, 60) does
// not.
bool Green(Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; }
// The counters' dark plates.
bool Plate(Rgb p) { return p.r < 90 && p.g < 80 && p.b < 110 && p.b > p.g; }

// The test steps the scene with StepUntil, has Shot draw one frame to a PNG, and then measures
// objects' screen areas in that picture with Share.
class MapShot : public play::HospitalOneLevel {
protected:
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        HospitalOneLevel::TearDown();
    }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more after the time runs out. Time is counted in kFrame steps, not by the wall clock.
    static bool StepUntil(const std::function<bool()>& done, float seconds = 10) {
        for (float t = 0; t < seconds; t += testsupport::kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static std::string Shot(const std::string& name) {
        // The canvas has the same 1280 by 720 size that the test gives Screen, so the screen
        // corners used by Share can serve as pixel positions.
        auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
        if (!backend) return {};
        engine::Renderer::SetBackend(backend.get());
        const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        // The request has to come before Frame(), because that frame is the one drawn while the
        // backend is attached.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        // The renderer was given a raw pointer to a backend owned by this function, so it must be
        // detached before the function returns and destroys it.
        engine::Renderer::SetBackend(nullptr);
        return engine::Renderer::LastScreenshotOk() ? path : std::string();
    }
    // Gives the fraction of an object's screen rectangle whose pixels pass the test. A null
    // object, one without a rect, or an area left empty after trimming gives 0, which fails the
    // callers' "greater than" checks.
    static float Share(const testsupport::PngImage& image, const engine::GameObject* object, bool (*test)(Rgb)) {
        auto* rect = object ? engine::RectTransform::Of(const_cast<engine::GameObject*>(object)) : nullptr;
        if (!rect) return 0;
        engine::Vec2 c[4];
        rect->GetScreenCorners(c);
        // Trims 4 pixels from each side to keep borders out, and clamps to the image. Corners
        // (100, 600) and (300, 680) give 104..296 by 604..676, or 192 * 72 = 13824 pixels. c[0]
        // must be the corner with the smaller coordinates, otherwise the result is 0.
        const int x0 = std::max(0, static_cast<int>(c[0].x) + 4), y0 = std::max(0, static_cast<int>(c[0].y) + 4);
        const int x1 = std::min(image.width(), static_cast<int>(c[2].x) - 4);
        const int y1 = std::min(image.height(), static_cast<int>(c[2].y) - 4);
        if (x1 <= x0 || y1 <= y0) return 0;
        return static_cast<float>(image.Count(x0, y0, x1, y1, test)) / static_cast<float>((x1 - x0) * (y1 - y0));
    }
};

TEST_F(MapShot, TheMapShowsItsButtonsUnderTheTopBar) {
    engine::Screen::SetSize(1280, 720);
    SetPlayerLevel(3);
    SetHospital(1);
    GameSetting::isCheckAutoShowPopup = false;
    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Frame();
    Frame();
    game::MapButtonController* hud = game::MapButtonController::Instance();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(StepUntil([hud] { return hud->isShowing; }));
    // The condition never holds, so this simply lets one more second of frames pass before the
    // picture is taken.
    StepUntil([] { return false; }, 1.f);
    ASSERT_TRUE(game::TopbarManager::Shown());
    auto* layout = game::TopbarManager::Bar()->GetComponent<game::TopbarLayout>();
    game::TopbarMapController* bar = game::TopbarMapController::Instance();
    ASSERT_TRUE(layout && bar);

    const std::string shot = Shot("map");
    ASSERT_FALSE(shot.empty());
    testsupport::PngImage image(shot);
    ASSERT_TRUE(image.ok());
    EXPECT_GT(Share(image, hud->btnPlay->gameObject(), Green), 0.4f) << shot;
    for (const auto* group : {&layout->groupHeart, &layout->groupCoin, &layout->groupGem, &layout->groupKey})
        EXPECT_GT(Share(image, group->Get(), Plate), 0.3f) << (*group)->name() << " " << shot;
    EXPECT_FALSE(bar->txtHeart->text().empty()) << "the lives show";
    EXPECT_NE(bar->txtKey->text().find('/'), std::string::npos) << "keys of the goal";
}

}  // namespace
