// The shipped tap and baby-care templates played through the host as the hub starts them: each builds
// its manager, points and bar, and the care player, doing what the hint hand shows by pointer events,
// finishes every step and reaches the win popup, whose claim leads back to the map; no tool is left
// hanging where the finger let go. The new controller's end reaches the same popup. A scene draws
// with its own art, and its generator still gives the committed templates.
#include <cstdlib>
#include <filesystem>

#include "engine/io/Json.h"
#include "engine/io/SourceDir.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/autoplay/CarePlayer.h"
#include "game/autoplay/PullPinPlayer.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/minigames/care/CareController.h"
#include "tests/game/minigames/PullPinTestKit.h"
#include "tests/support/PngImage.h"

namespace pullpintest {
namespace {

// For each scene the care player acts, the win popup is looked for and a frame runs, until the
// popup appears or 90 seconds of frames have passed. Comparing the gestures with an exact number
// catches a tap that was refused or had to be repeated, which reaching the win alone would not
// show.
TEST_F(PullPinTest, EveryOldGenerationTemplateIsWonByThePlayerFollowingTheHand) {
    // A tap scene's gestures are its taps (two or three a point); a baby scene's one a step.
    const struct {
        // A gestures value of 0 stands for one gesture per rank point, as in scenes 6 to 8; the
        // expected number is then taken from the scene itself.
        int scene, gestures;
    } cases[] = {{1, 16}, {2, 15}, {3, 8}, {4, 12}, {5, 12}, {6, 0}, {7, 0}, {8, 0}};
    for (const auto& [scene, gestures] : cases) {
        SCOPED_TRACE("MiniGame" + std::to_string(scene));
        TearDown();
        SetUp();
        ASSERT_NE(Enter({0, 0, scene}), nullptr);
        game::MiniGameManager* manager = game::MiniGameManager::Instance();
        ASSERT_NE(manager, nullptr);
        const int ranks = static_cast<int>(manager->lstPointRank.size());
        EXPECT_GE(ranks, 4);
        game::CarePlayer care;
        game::PullPinPlayer popups;
        bool won = false;
        for (int frame = 0; frame < 60 * 90 && !won; ++frame) {
            care.Step();
            if (game::UIGameWinPullPin::Instance()) won = true;
            Frame();
        }
        // The counts of all four step groups are printed on failure, so a scene that got stuck
        // shows in which group it stopped.
        ASSERT_TRUE(won) << "gestures " << care.gestures << ", steps " << manager->stepComplete1 << "+"
                         << manager->stepComplete2 << "+" << manager->stepComplete3 << "+"
                         << manager->stepComplete4;
        EXPECT_EQ(manager->stepComplete, ranks);
        EXPECT_EQ(care.gestures, gestures ? gestures : ranks) << "none refused or repeated";
        EXPECT_EQ(game::TopbarMiniGameOld::Instance()->txtProcess->text(), "100%");
        EXPECT_EQ(game::GameSetting::GetHasKey("imgNoticeMinigame"), 1);
        // A tool still showing is one the scene leaves on the baby, on its target.
        for (const auto& handle : manager->lstPointRank)
            if (auto* p = dynamic_cast<game::BabyPoint*>(handle.Get());
                p && p->actionStep1 && p->actionStep1->activeSelf()) {
                EXPECT_EQ(p->ToolPos(), p->endPoint->anchoredPosition()) << p->gameObject()->name();
            }
        // A second player handles the popup, with ten seconds to claim. The loop ends at the first
        // claim.
        for (int frame = 0; frame < 60 * 10 && popups.claims == 0; ++frame) {
            popups.Step();
            Frame();
        }
        EXPECT_EQ(popups.claims, 1);
    }
}

// The bar's rank totals are the measure here: their sum must match the number of tools in the
// scene, the drags made and the steps the controller counted. A template where these differ could
// not end with its bar at exactly 100%.
TEST_F(PullPinTest, EveryDragTemplateIsWonByDraggingEachToolWhereTheHandSlides) {
    for (int scene = 9; scene <= 14; ++scene) {
        SCOPED_TRACE("MiniGame" + std::to_string(scene));
        TearDown();
        SetUp();
        ASSERT_NE(Enter({0, 0, scene}), nullptr);
        game::MiniGamePlayController* controller = game::MiniGamePlayController::Instance();
        ASSERT_NE(controller, nullptr);
        game::TopbarMiniGame* bar = game::TopbarMiniGame::Instance();
        ASSERT_NE(bar, nullptr);
        int steps = 0;
        for (int n : bar->totalStep) steps += n;
        // A sum of 0 would leave the bar at "0%" for good, so it is ruled out before the scene is
        // played.
        EXPECT_GT(steps, 0) << "a bar whose ranks sum to nothing";
        const auto tools = controller->gameObject()->GetComponentsInChildren<game::ActionMinigame>(true);
        EXPECT_EQ(static_cast<int>(tools.size()), steps);
        game::CarePlayer care;
        bool won = false;
        for (int frame = 0; frame < 60 * 60 && !won; ++frame) {
            care.Step();
            won = game::UIGameWinPullPin::Instance() != nullptr;
            Frame();
        }
        ASSERT_TRUE(won) << "gestures " << care.gestures << ", steps done " << controller->idStepComplete;
        EXPECT_EQ(care.gestures, steps) << "one drag a step";
        EXPECT_EQ(controller->idStepComplete, steps);
        EXPECT_EQ(bar->txtProcess->text(), "100%");
        // The saved text must be a list with a 1 for each rank; a bar with three ranks ends with
        // "[1,1,1]".
        EXPECT_EQ(controller->DataMiniGame(), engine::Json(std::vector<int>(bar->totalStep.size(), 1)).dump())
            << "a rank saved for each";
    }
}

// Scene 6 supplies the host, and the controller is built by hand beside it. Counted from
// EndGame(0.5f), the fireworks are off at 0.45 seconds and playing at 0.55; the popup is absent at
// 1.45 and there at 1.6. That brackets the win at 1.5, one second after the fireworks.
TEST_F(PullPinTest, TheNewControllersEndShowsTheFireworksThenTheHostsWinASecondLater) {
    ASSERT_NE(Enter({0, 0, 6}), nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Controller");
    // The holder stays inactive until the fireworks are assigned and switched off, so the
    // controller does not start half wired.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<game::MiniGamePlayController>();
    controller->animEndGame =
        engine::GameObject::Create("Fireworks", holder)->AddComponent<engine::ParticleSystem>();
    controller->animEndGame->gameObject()->SetActive(false);
    holder->SetActive(true);
    controller->EndGame(0.5f);
    EXPECT_TRUE(controller->isGameWin);
    // isGameWin is already set although no popup is up yet, and this press falls in that gap. It
    // must not pause the host, or the win could be held up behind a pause.
    game::UIPullPinGamePlay::Instance()->BtnRetry();
    EXPECT_FALSE(Host().isPause) << "home is ignored once the end is reported";
    Wait(0.45f);
    EXPECT_FALSE(controller->animEndGame->gameObject()->activeSelf());
    Wait(0.1f);
    EXPECT_TRUE(controller->animEndGame->isPlaying());
    Wait(0.9f);
    EXPECT_EQ(game::UIGameWinPullPin::Instance(), nullptr);
    Wait(0.15f);
    EXPECT_NE(game::UIGameWinPullPin::Instance(), nullptr);
}

// Named sprites are checked first, then the rendered picture is read back from disk and searched
// for skin colour. The second part catches art that loads but is not drawn in its place.
TEST_F(PullPinTest, ABabySceneIsDrawnWithItsOwnArtOnly) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    Enter({0, 0, 7});
    Wait(0.5f);
    int drawn = 0;
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        for (const engine::Image* i : root->GetComponentsInChildren<engine::Image>()) {
            if (i->sprite().name.empty()) continue;
            ++drawn;
            EXPECT_TRUE(i->sprite().HasImage()) << i->sprite().name << " on " << i->gameObject()->name();
        }
    EXPECT_GT(drawn, 10);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "care7.png").string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    testsupport::PngImage png(path);
    ASSERT_TRUE(png.ok());
    // The range is narrow in all three channels: red above 230, green from 181 to 214, blue from
    // 141 to 179. White fails it on green and blue.
    const auto skin = [](testsupport::Rgb p) {
        return p.r > 230 && p.g > 180 && p.g < 215 && p.b > 140 && p.b < 180;
    };
    EXPECT_GT(png.Count(330, 80, 500, 240, skin), 2000) << "the baby's face in the cot";
    // The local backend is about to be destroyed, so the renderer must let go of it first.
    engine::Renderer::SetBackend(nullptr);
}

// Nothing is rendered here; the scenes are entered and their sprites asked whether they have an
// image. Both UI images and sprite renderers are searched, since a scene may draw with either, and
// the count guards against a scene that came up empty.
TEST_F(PullPinTest, TapAndDragScenesUseOnlyTheirOwnArt) {
    for (int scene : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE("MiniGame" + std::to_string(scene));
        TearDown();
        SetUp();
        ASSERT_NE(Enter({0, 0, scene}), nullptr);
        int drawn = 0;
        for (const auto& root : engine::SceneManager::GetActiveScene()->roots()) {
            for (const engine::Image* i : root->GetComponentsInChildren<engine::Image>(true)) {
                if (i->sprite().name.empty()) continue;
                ++drawn;
                EXPECT_TRUE(i->sprite().HasImage()) << i->sprite().name << " on " << i->gameObject()->name();
            }
            for (const engine::SpriteRenderer* r :
                 root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                if (r->sprite().name.empty()) continue;
                ++drawn;
                EXPECT_TRUE(r->sprite().HasImage()) << r->sprite().name << " on " << r->gameObject()->name();
            }
        }
        EXPECT_GT(drawn, 10);
    }
}

// The generator runs as a separate process in its check mode and has to exit with 0. It needs
// python3 on the path; without it the command returns another status and the test fails as well.
// The script's path is quoted so that a source folder with spaces still works.
TEST(CareSceneTool, TheToolStillGivesTheCommittedTemplates) {
    const std::string command =
        "python3 \"" + (std::filesystem::path(engine::SourceDir()) / "tools/care/carescenes.py").string() +
        "\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/care/carescenes.py and commit its output";
}

}  // namespace
}  // namespace pullpintest
