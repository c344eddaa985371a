// Scene changes behind the loading screen: one load at a time, the flag cleared by the finished load,
// the held activation, the two ways out (the curtain, or the fade over the level-win popup) and the
// curtain change inside the hospital scene.
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameWinController.h"
#include "game/startup/LoadingController.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using game::LoadingController;

// The two registered scenes build nothing; their builders only add their name to `built`. A test
// can therefore tell which scene was activated, how often and when, and sets that against its own
// count of the hide callback and the state of the one LoadingController.
class LoadingScreensTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        // The list is static and still holds the names from the previous test.
        built.clear();
        // Registrations outlive the test, so the builders record into a static list.
        for (const char* name : {"MapHos1", "MiniGame"})
            engine::SceneManager::Register(name, [name](engine::Scene&) { built.push_back(name); });
    }
    static bool Active(const engine::Handle<engine::GameObject>& object) {
        // Also false when the handle yields null, so a negative check passes for a widget that is
        // absent as well as for one that is switched off.
        return object.Get() && object.Get()->activeSelf();
    }
    template <class T>
    static bool Active(const engine::Handle<T>& widget) {
        // Looks at the widget's own object only. A widget that is on under an inactive parent
        // still counts as active.
        return widget.Get() && widget.Get()->gameObject()->activeSelf();
    }
    // Frames until `done` holds, for at most `seconds`.
    static bool FramesUntil(const std::function<bool()>& done, float seconds = 5.f) {
        // Counts each frame as 1/60 s, so the default limit is about 300 frames. The condition is
        // tested before each frame, and one that already holds runs none.
        for (float t = 0; t < seconds && !done(); t += 1.f / 60.f) Frame();
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }
    static inline std::vector<std::string> built;
};

TEST_F(LoadingScreensTest, ASecondSceneLoadWhileOneRunsIsIgnoredAndTheFlagClearsWhenItLands) {
    int hidden = 0;
    // Starts in GAMEPLAY to show that the request itself switches the state to MAP, before a
    // single frame has run.
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    opener().CreatLoadingScene("MapHos1", [&] { ++hidden; });
    // "MiniGame" never reaches `built`, so a request made during a load is dropped, not queued for
    // later.
    opener().CreatLoadingScene("MiniGame");
    EXPECT_TRUE(opener().isLoadingScene);
    EXPECT_FALSE(LoadingController::isShow) << "only the curtain change to the map sets it";
    EXPECT_EQ(game::GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_TRUE(game::TopbarManager::Shown());
    // The hide callback comes when the scene has landed, not when the screen goes. That is why the
    // loading flag is already clear below while the screen still exists.
    ASSERT_TRUE(FramesUntil([&] { return hidden > 0; }));
    EXPECT_EQ(built, std::vector<std::string>{"MapHos1"});
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(opener().isLoadingScene);
    // The curtain still covers the new scene, then the screen is gone.
    ASSERT_NE(LoadingController::Instance(), nullptr);
    ASSERT_TRUE(FramesUntil([] { return LoadingController::Instance() == nullptr; }, 2.f));
    // Removing the screen must not run the callback a second time.
    EXPECT_EQ(hidden, 1);
    // The opener and its canvas lived through the change.
    EXPECT_EQ(game::UIController::Instance(), &opener());
    EXPECT_NE(opener().canvasObject(), nullptr);
}

TEST_F(LoadingScreensTest, TheSceneComesInOnlyAfterTheScreenHasShownThenTheCurtainRises) {
    game::GameSetting::STATE_GAME = game::StateGame::MAP;
    int hidden = 0;
    opener().CreatLoadingScene("MapHos1", [&] { ++hidden; });
    LoadingController* loading = LoadingController::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(Active(loading->_imgBlack));
    EXPECT_TRUE(Active(loading->imgBg));
    EXPECT_TRUE(Active(loading->tipRoot));
    EXPECT_FALSE(loading->tip.empty());
    // The load waits, then the loaded scene is held until a real-time delay has passed.
    Wait(LoadingController::kLoadDelay - 0.1f);
    EXPECT_EQ(loading->async, nullptr);
    // The two waits bracket the delay: 0.1 s before kLoadDelay there is no async operation, 0.1 s
    // after it there is one.
    Wait(0.2f);
    ASSERT_NE(loading->async, nullptr);
    // Holds the scene's name for as long as the load runs and is emptied once the scene is in.
    EXPECT_EQ(game::GameSetting::sceneLoadingOld, "MapHos1");
    // About 0.1 s of the activation delay may already have passed, so this stops roughly 0.1 s
    // short of its end, with the loaded scene still held back.
    Wait(LoadingController::kActivateDelay - 0.2f);
    EXPECT_TRUE(built.empty()) << "activated before its delay";
    ASSERT_TRUE(FramesUntil([&] { return hidden > 0; }, 1.f));
    EXPECT_EQ(built, std::vector<std::string>{"MapHos1"});
    EXPECT_TRUE(game::GameSetting::sceneLoadingOld.empty());
    // Gives the screen a frame to swap its backdrop and tip for the curtain.
    Frame();
    EXPECT_TRUE(Active(loading->_imgBlack));
    EXPECT_FALSE(Active(loading->imgBg));
    EXPECT_FALSE(Active(loading->tipRoot));
    const float curtain = loading->CurtainLength();
    ASSERT_GT(curtain, 0.f);
    // Stops just before the curtain's end, where the screen must still exist; the next 0.2 s carry
    // it past the end, where it must be gone.
    Wait(curtain - 0.1f);
    EXPECT_NE(LoadingController::Instance(), nullptr);
    Wait(0.2f);
    EXPECT_EQ(LoadingController::Instance(), nullptr);
}

TEST_F(LoadingScreensTest, OverTheWinPopupTheScreenIsBlackAndFadesWithoutTheCurtain) {
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    engine::GameObject::Create("HUD")->AddComponent<game::UIGameplay>();
    opener().InitUIGameWin();
    Wait(0.5f);
    ASSERT_NE(game::GameWinController::Instance(), nullptr);
    int hidden = 0;
    opener().CreatLoadingScene("MapHos1", [&] { ++hidden; });
    LoadingController* loading = LoadingController::Instance();
    ASSERT_NE(loading, nullptr);
    Frame();
    EXPECT_TRUE(Active(loading->txtLoading));
    EXPECT_FALSE(Active(loading->tipRoot));
    EXPECT_FALSE(Active(loading->aniLoading));
    EXPECT_EQ(loading->imgBg->color().r, 0.f);
    EXPECT_EQ(loading->imgBg->color().a, 1.f);
    EXPECT_EQ(loading->imgBg->material(), nullptr);
    // The screen shares the popups' sorting layer, so the order inside that layer decides what
    // covers what. The drawn test below checks that the win popup's ribbon stays visible above the
    // black.
    EXPECT_EQ(loading->gameObject()->GetComponent<engine::Canvas>()->sortingLayerName(), "Popup");
    ASSERT_TRUE(FramesUntil([&] { return hidden > 0; }));
    float last = 1.f;
    // At most 30 frames, about half a second, for the whole fade. The screen must be gone by then.
    for (int i = 0; i < 30 && LoadingController::Instance(); ++i) {
        Frame();
        // The frame may have destroyed the screen, and `loading` must not be read after that.
        if (!LoadingController::Instance()) break;
        const float alpha = loading->imgBg->color().a;
        // Equal values are allowed, so the fade may pause for a frame but must not turn back.
        EXPECT_LE(alpha, last);
        last = alpha;
        EXPECT_FALSE(Active(loading->_imgBlack)) << "no curtain over the win popup";
    }
    // `last` starts at 1, so this also fails if the screen vanished before a single alpha was
    // read. It must have faded about halfway before it went.
    EXPECT_LE(last, 0.55f);
    EXPECT_EQ(LoadingController::Instance(), nullptr);
}

TEST_F(LoadingScreensTest, CurtainChangeInsideTheHospitalSwitchesToTheMapAfterItsTime) {
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    int hidden = 0;
    // The 1 is the time in seconds before the curtain starts: it is still off at 0.9 s and on at
    // 1.1 s.
    opener().CreatLoadingSceneMap(1.f, [&] { ++hidden; });
    EXPECT_EQ(game::GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_TRUE(LoadingController::isShow);
    LoadingController* loading = LoadingController::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(Active(loading->tipRoot));
    EXPECT_FALSE(Active(loading->txtLoading));
    EXPECT_EQ(loading->imgBg->color().r, 0.f);
    const float curtain = loading->CurtainLength();
    Wait(0.9f);
    EXPECT_FALSE(Active(loading->_imgBlack));
    Wait(0.2f);
    EXPECT_TRUE(Active(loading->_imgBlack));
    // The callback waits for the curtain to finish and the screen to be gone.
    EXPECT_EQ(hidden, 0);
    // The curtain had been running for about 0.1 s, so waiting its full length ends about 0.1 s
    // past its end.
    Wait(curtain);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(LoadingController::Instance(), nullptr);
    EXPECT_TRUE(LoadingController::isShow) << "the screen does not own the flag";
    // No scene was built: this change stays inside the scene that is already loaded.
    EXPECT_TRUE(built.empty());
    opener().InitUISellectLevel();
    EXPECT_FALSE(LoadingController::isShow) << "the level popup clears it";
}

TEST_F(LoadingScreensTest, MinigameLoadingPlaysItsSoundEvenWhileALoadRuns) {
    // Set by hand with no real load behind it. If the method turned back on this flag before
    // playing the sound, the channel below would not exist.
    opener().isLoadingScene = true;
    opener().CreatLoadingSceneMiniGame();
    EXPECT_NE(game::AudioManager::Instance()->GetChannel("Sound_Load_Minigame"), nullptr);
    EXPECT_FALSE(LoadingController::isShow);
}

// Drawn headless (rows count from the bottom): the backdrop and tip while loading, the curtain halfway
// up once the scene is in, and the black screen fading under the win popup.
TEST_F(LoadingScreensTest, TheScreenIsDrawnWhileLoadingMidCurtainAndMidFade) {
    // Must match the backend's size, since the pixel regions below are written for 960 by 540.
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    const auto shoot = [](const std::string& name) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        // The request is served by the next frame drawn, so the file can be read only after Frame.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        // With this environment variable set to an existing folder, each shot is also copied there
        // for looking at; an earlier copy is replaced.
        if (const char* keep = std::getenv("CORVENNA_KEEP_SHOTS"))
            std::filesystem::copy_file(path, std::string(keep) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        return testsupport::PngImage(path);
    };
    const auto black = [](testsupport::Rgb p) { return p.r < 20 && p.g < 20 && p.b < 20; };
    // Blue must be strong and also lead red by more than 30, which keeps out white and grey: (100,
    // 150, 200) passes, (200, 200, 200) does not.
    const auto sky = [](testsupport::Rgb p) { return p.b > 150 && p.b > p.r + 30; };
    const auto red = [](testsupport::Rgb p) { return p.r > 190 && p.g < 110 && p.b < 110; };

    game::GameSetting::STATE_GAME = game::StateGame::MAP;
    int hidden = 0;
    opener().CreatLoadingScene("MapHos1", [&] { ++hidden; });
    Wait(0.5f);
    testsupport::PngImage loading = shoot("loading_screen");
    ASSERT_TRUE(loading.ok());
    // The region is the upper 240 rows, 230,400 pixels, so a little under a tenth of it has to be
    // sky.
    EXPECT_GT(loading.Count(0, 300, 960, 540, sky), 20000) << "the backdrop's sky";
    ASSERT_TRUE(FramesUntil([&] { return hidden > 0; }));
    ASSERT_NE(LoadingController::Instance(), nullptr);
    Wait(LoadingController::Instance()->CurtainLength() / 2);
    testsupport::PngImage curtain = shoot("loading_mid_curtain");
    ASSERT_TRUE(curtain.ok());
    // The top 100 rows hold 96,000 pixels, of which about 94 percent must be black. The bottom
    // strip has the same size and may have about 1 percent.
    EXPECT_GT(curtain.Count(0, 440, 960, 540, black), 90000)
        << "the curtain's lower edge has risen past the top";
    EXPECT_LT(curtain.Count(0, 0, 960, 100, black), 1000) << "the bottom is uncovered";
    ASSERT_TRUE(FramesUntil([] { return LoadingController::Instance() == nullptr; }, 2.f));

    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    engine::GameObject::Create("HUD")->AddComponent<game::UIGameplay>();
    opener().InitUIGameWin();
    Wait(0.5f);
    // The counter still holds 1 from the first load, and the wait below would end at once without
    // this.
    hidden = 0;
    opener().CreatLoadingScene("MapHos1", [&] { ++hidden; });
    ASSERT_TRUE(FramesUntil([&] { return hidden > 0; }));
    // Three frames put the shot early in the fade, when the screen is still dark enough for the
    // covered scene to count as black.
    Frame();
    Frame();
    Frame();
    testsupport::PngImage fade = shoot("loading_mid_fade");
    ASSERT_TRUE(fade.ok());
    // The black screen hides the scene behind the popup, which stays above it.
    EXPECT_GT(fade.Count(700, 0, 960, 200, black), 45000) << "the scene is covered";
    EXPECT_GT(fade.Count(330, 430, 630, 470, red), 3000) << "the popup's ribbon";
    // Detached while `backend` is still alive, because the renderer was given a plain pointer and
    // the object is destroyed when the test returns.
    engine::Renderer::SetBackend(nullptr);
}

}  // namespace
