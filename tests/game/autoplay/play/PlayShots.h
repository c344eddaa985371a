#pragma once
// Hospital 1's map and level drawn headless for tests that look at pixels: the map shown with its HUD
// settled, a frame written to a PNG in the test's temporary folder, and the share of an object's screen
// rectangle whose pixels pass a colour test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/map/MapButtonController.h"
#include "tests/game/autoplay/play/PlayBench.h"
#include "tests/support/FrameShot.h"
#include "tests/support/PngImage.h"

namespace play {

class HospitalOneShots : public HospitalOneLevel {
protected:
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        HospitalOneLevel::TearDown();
    }
    static bool StepUntil(const std::function<bool()>& done, float seconds = 10) {
        for (float t = 0; t < seconds; t += testsupport::kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Hospital 1's map at 1280 x 720 for a player at `level`, without the arrival's popups; the HUD once
    // it has slid in, or null.
    game::MapButtonController* ShowMap(int level) {
        engine::Screen::SetSize(1280, 720);
        SetPlayerLevel(level);
        SetHospital(1);
        game::GameSetting::isCheckAutoShowPopup = false;
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
        game::MapButtonController* hud = game::MapButtonController::Instance();
        if (!hud || !StepUntil([hud] { return hud->isShowing; })) return nullptr;
        return hud;
    }
    // Draws the next frame at 1280 x 720 into the test's temporary folder; the path, or empty.
    static std::string Shot(const std::string& name) {
        return testsupport::ShotNextFrame(name, [] { Frame(); });
    }
    // The share of an object's screen rectangle, 4 pixels in from each edge, whose pixels pass `test`.
    static float Share(const testsupport::PngImage& image, const engine::GameObject* object,
                       bool (*test)(testsupport::Rgb)) {
        auto* rect = object ? engine::RectTransform::Of(const_cast<engine::GameObject*>(object)) : nullptr;
        if (!rect) return 0;
        engine::Vec2 c[4];
        rect->GetScreenCorners(c);
        const int x0 = std::max(0, static_cast<int>(c[0].x) + 4),
                  y0 = std::max(0, static_cast<int>(c[0].y) + 4);
        const int x1 = std::min(image.width(), static_cast<int>(c[2].x) - 4);
        const int y1 = std::min(image.height(), static_cast<int>(c[2].y) - 4);
        if (x1 <= x0 || y1 <= y0) return 0;
        return static_cast<float>(image.Count(x0, y0, x1, y1, test)) /
               static_cast<float>((x1 - x0) * (y1 - y0));
    }
};

}  // namespace play
