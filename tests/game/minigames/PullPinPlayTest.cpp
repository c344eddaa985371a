// Every authored pull-pin level won through taps by the autoplayer, as its table row starts it, and a
// level drawn headless with nothing left to placeholder art.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/SourceDir.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/autoplay/PullPinPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/minigames/TableGamePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "tests/game/minigames/PullPinTestKit.h"
#include "tests/support/PngImage.h"

namespace pullpintest {
namespace {

TEST_F(PullPinTest, TheAutoplayerWinsEveryAuthoredLevelThroughTaps) {
    // A copy of the rows, not a reference: the loop tears the world down and sets it up again on
    // every pass, and must not depend on the table staying in place meanwhile.
    const auto rows = game::GameConfigManager::Instance()->tableGamePullPin.datas;
    int levels = 0;
    for (const game::ItemGamePullPin& row : rows) {
        if (row.ModePin != 1) continue;
        SCOPED_TRACE("row " + std::to_string(row.Level));
        TearDown();
        SetUp();
        game::ConnectDB::LoadInfoMiniGamePullPin(row.Level);
        // The scene is built from what the row's load has set and not through Enter, so the goal
        // and the item numbers played are those of the table itself.
        game::MiniGameScene::BuildScene(*engine::SceneManager::GetActiveScene());
        game::PullPinPlayer player;
        bool won = false;
        // Up to 400 s of play, about 24,000 frames, which leaves room for several attempts. The
        // player acts before each frame, so a tap is worked off in the frame that follows it.
        for (float t = 0; t < 400 && !won; t += 1.f / 60) {
            player.Step();
            Frame();
            won = game::UIGameWinPullPin::Instance() != nullptr;
        }
        EXPECT_TRUE(won) << player.attempts << " attempts, " << player.taps << " taps";
        ++levels;
    }
    // Guards the loop itself. If rows went missing or had another mode, the test would otherwise
    // pass after playing fewer levels, or none.
    EXPECT_EQ(levels, 31) << "11 levels of the first folder and 20 of the second";
}

TEST_F(PullPinTest, ALevelIsDrawnWithItsOwnArtOnly) {
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        engine::Screen::SetSize(960, 540);
        auto backend = engine::SdlBackend::CreateHeadless(960, 540);
        ASSERT_NE(backend, nullptr);
        engine::Renderer::SetBackend(backend.get());
        Enter({1, state, 4, 4, 7, 3});
        ASSERT_TRUE(UntilPlay());
        Wait(0.5f);
        int drawn = 0;
        for (const auto& root : engine::SceneManager::GetActiveScene()->roots()) {
            for (const engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
                // A renderer without a sprite name asks for no picture and is passed over. One
                // that has a name but no image is the failure looked for.
                if (r->sprite().name.empty()) continue;
                ++drawn;
                EXPECT_TRUE(r->sprite().HasImage()) << r->sprite().name << " on " << r->gameObject()->name();
            }
            for (const engine::Image* i : root->GetComponentsInChildren<engine::Image>()) {
                if (i->sprite().name.empty()) continue;
                EXPECT_TRUE(i->sprite().HasImage()) << i->sprite().name << " on " << i->gameObject()->name();
            }
        }
        // Without this lower bound an empty or half-built scene would satisfy the image checks
        // above, as there would be nothing to fail them.
        EXPECT_GT(drawn, 15);
        const std::string path =
            (std::filesystem::path(::testing::TempDir()) / ("pullpin" + std::to_string(state) + ".png"))
                .string();
        // The request has to come before the frame, since it is the frame's drawing that is
        // captured. The result is asked for afterwards, and the file is read last.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
        testsupport::PngImage png(path);
        ASSERT_TRUE(png.ok());
        // All three channels are tested, so bright grey or white does not count as green: (160,
        // 160, 160) passes on green but fails on red.
        const auto green = [](testsupport::Rgb p) { return p.g > 150 && p.r < 120 && p.b < 140; };
        EXPECT_GT(png.Count(300, 0, 660, 60, green), 200) << "the goal floor under the puzzle";
        // The renderer was handed a bare pointer, and the backend is destroyed at the end of this
        // pass. It must be detached first, or the next pass would start with a dangling one.
        engine::Renderer::SetBackend(nullptr);
    }
}

TEST(PullPinLevelTool, TheToolStillGivesTheCommittedLevels) {
    const std::string command =
        "python3 \"" + (std::filesystem::path(engine::SourceDir()) / "tools/pullpin/pinlevels.py").string() +
        "\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/pullpin/pinlevels.py and commit its output";
}

TEST(PullPinLevelTool, ALevelThatNoPinOrderCanWinIsRefused) {
    struct Case {
        const char* columns;
        int goal, real, fake;
        bool accepted;
    };
    // The accepted row is also the control for the refused ones: were python3 or the import
    // broken, the command would fail for every row and the refusals alone would look right. In the
    // third row the 8 good items exceed the goal of 5, yet just one of the two columns stands over
    // the floor.
    const Case cases[] = {
        {"[col('real'), col('fake', below='fake')]", 3, 6, 2, true},
        {"[col('real', below='fake'), col('fake', below='fake')]", 3, 6, 2, false},  // nothing delivers
        {"[col('real', below='fake'), col('real')]", 5, 8, 0, false},                // too few over the floor
        {"[col('real', below='band'), col('tnt')]", 3, 6, 0, false},                 // zone items need id 3
    };
    const std::string tool = (std::filesystem::path(engine::SourceDir()) / "tools/pullpin").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // The verdict is the exit status: an uncaught Python error ends the process with a nonzero
        // one. Error output is dropped, because refusals are expected here and would fill the log
        // with tracebacks.
        const std::string command = "python3 -c \"import sys; sys.path.insert(0, '" + tool +
                                    "'); from pinlevels import *; check('Mode_1', 1, (" + c.columns + ", " +
                                    std::to_string(c.goal) + ", " + std::to_string(c.real) + ", " +
                                    std::to_string(c.fake) + ", {}))\" 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()) == 0, c.accepted);
    }
}

}  // namespace
}  // namespace pullpintest
