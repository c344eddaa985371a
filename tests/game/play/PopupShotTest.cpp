// What a player sees on the road into level 3 of hospital 1, drawn headless: the level popup with its
// green header and Play button over the map, then the goal popup with its header and goal line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GoalController.h"
#include "game/level/SellectLevel.h"
#include "game/map/MapButtonController.h"
#include "tests/game/play/PlayBench.h"
#include "game/autoplay/LoopPlayer.h"
#include "tests/support/PngImage.h"

namespace play {
namespace {

using game::GameSetting;
using testsupport::Rgb;

bool Green(Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; }
// The popups' cream panel.
bool Cream(Rgb p) { return p.r > 230 && p.g > 225 && p.b > 200 && p.b < p.r; }

class PopupShot : public HospitalOneLevel {
protected:
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        HospitalOneLevel::TearDown();
    }
    static bool StepUntil(const std::function<bool()>& done, float seconds = 10) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Draws the next frame at 1280 x 720 into the test's temporary folder.
    static std::string Shot(const std::string& name) {
        auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
        if (!backend) return {};
        engine::Renderer::SetBackend(backend.get());
        const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        engine::Renderer::RequestScreenshot(path);
        Frame();
        engine::Renderer::SetBackend(nullptr);
        return engine::Renderer::LastScreenshotOk() ? path : std::string();
    }
    // The share of an object's screen rectangle whose pixels pass `test`.
    static float Share(const testsupport::PngImage& image, const engine::GameObject* object, bool (*test)(Rgb)) {
        auto* rect = object ? engine::RectTransform::Of(const_cast<engine::GameObject*>(object)) : nullptr;
        if (!rect) return 0;
        engine::Vec2 c[4];
        rect->GetScreenCorners(c);
        const int x0 = std::max(0, static_cast<int>(c[0].x) + 4), y0 = std::max(0, static_cast<int>(c[0].y) + 4);
        const int x1 = std::min(image.width(), static_cast<int>(c[2].x) - 4);
        const int y1 = std::min(image.height(), static_cast<int>(c[2].y) - 4);
        if (x1 <= x0 || y1 <= y0) return 0;
        return static_cast<float>(image.Count(x0, y0, x1, y1, test)) / static_cast<float>((x1 - x0) * (y1 - y0));
    }
};

TEST_F(PopupShot, TheLevelPopupThenTheGoalPopupShowOverTheMap) {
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
    Frame();
    ASSERT_TRUE(testsupport::LoopPlayer::TapUi(hud->btnPlay->gameObject()));

    // The level popup's Play shows once the popup has opened.
    ASSERT_TRUE(StepUntil([] {
        game::SellectLevel* popup = game::SellectLevel::Instance();
        return popup && testsupport::LoopPlayer::Usable(popup->btnPlay.Get());
    }));
    StepUntil([] { return false; }, 0.5f);
    game::SellectLevel* level = game::SellectLevel::Instance();
    const std::string levelShot = Shot("level-popup");
    ASSERT_FALSE(levelShot.empty());
    testsupport::PngImage levelImage(levelShot);
    ASSERT_TRUE(levelImage.ok());
    EXPECT_GT(Share(levelImage, level->imgHeader->gameObject(), Green), 0.5f) << levelShot;
    EXPECT_GT(Share(levelImage, level->btnPlay->gameObject(), Green), 0.4f) << levelShot;
    EXPECT_GT(Share(levelImage, level->root.Get(), Cream), 0.3f) << levelShot;
    EXPECT_FALSE(hud->isShowing) << "the map's buttons slid away under the popup";

    ASSERT_TRUE(testsupport::LoopPlayer::TapUi(level->btnPlay->gameObject()));
    ASSERT_TRUE(StepUntil([] { return game::GoalController::Instance() != nullptr; }));
    StepUntil([] { return false; }, 0.6f);
    game::GoalController* goal = game::GoalController::Instance();
    ASSERT_TRUE(goal);
    ASSERT_FALSE(goal->started()) << "the goal popup stays until tapped or its time is up";
    const std::string goalShot = Shot("goal-popup");
    ASSERT_FALSE(goalShot.empty());
    testsupport::PngImage goalImage(goalShot);
    ASSERT_TRUE(goalImage.ok());
    EXPECT_GT(Share(goalImage, goal->imgHeader->gameObject(), Green), 0.5f) << goalShot;
    EXPECT_GT(Share(goalImage, goal->root.Get(), Cream), 0.3f) << goalShot;
    EXPECT_FALSE(goal->txtTreat->text().empty()) << "the goal line";
}

}  // namespace
}  // namespace play
