// The game's window on a real X server (a virtual one started by the test): destroyed from outside,
// as a window manager may do, it ends the game cleanly instead of an X error ending the process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "tests/app/CorvennaProcess.h"
#include "tests/app/XWindows.h"

namespace {

namespace fs = std::filesystem;

// An X server on a free display, for the life of the test.
class VirtualDisplay {
public:
    // Another server starting at the same moment can take the display this one picked, so it tries
    // again a few times.
    explicit VirtualDisplay(const char* screen = "1280x800x24") : screen_(screen) {
        for (int attempt = 0; attempt < 5 && name_.empty(); ++attempt) Start();
    }
    ~VirtualDisplay() { Stop(); }
    const std::string& name() const { return name_; }

private:
    void Start() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen_, "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The display number, once it listens: the server writes the number and the newline apart, and
        // closing the pipe between the two writes kills it.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty())
            name_ = ":" + number;
        else
            Stop();
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    const char* screen_;
    pid_t pid_ = -1;
    std::string name_;
};

TEST(CorvennaWindowTest, AWindowDestroyedFromOutsideEndsTheGameWithoutAnXError) {
    VirtualDisplay server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    const std::string data =
        (fs::temp_directory_path() / ("corvenna-window-" + std::to_string(getpid()))).string();
    testsupport::Process game({}, {{"DISPLAY", server.name()},
                                   {"SDL_VIDEODRIVER", ""},
                                   {"SDL_AUDIODRIVER", "dummy"},
                                   {"XDG_DATA_HOME", data},
                                   // The system's D-Bus and GL libraries that a real window loads keep
                                   // allocations to the end; under the sanitizer build they are not ours.
                                   {"ASAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_TRUE(testsupport::DestroyTopLevelWindow(server.name(), "Corvenna", 60000)) << game.Stop().output;
    testsupport::RunResult run = game.Finish();
    std::error_code ec;
    fs::remove_all(data, ec);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("X Error"), std::string::npos) << run.output;
}

// Without an accelerated renderer the game falls back to drawing in software; SDL's own software
// renderer crashed on the first textured frame.
TEST(CorvennaWindowTest, TheSoftwareRendererDrawsFrames) {
    VirtualDisplay server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    const std::string data =
        (fs::temp_directory_path() / ("corvenna-window-sw-" + std::to_string(getpid()))).string();
    testsupport::Process game({}, {{"DISPLAY", server.name()},
                                   {"SDL_VIDEODRIVER", ""},
                                   {"SDL_RENDER_DRIVER", "software"},
                                   {"SDL_AUDIODRIVER", "dummy"},
                                   {"XDG_DATA_HOME", data},
                                   {"ASAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_TRUE(testsupport::WindowShowsAPicture(server.name(), "Corvenna", 16, 60000));
    ASSERT_TRUE(testsupport::DestroyTopLevelWindow(server.name(), "Corvenna", 60000)) << game.Stop().output;
    testsupport::RunResult run = game.Finish();
    std::error_code ec;
    fs::remove_all(data, ec);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A player in a window, by mouse alone: the hospital picker opened from the map scrolls by a drag or
// the wheel to the last hospital, in the game's first window size and in a full-HD one, and its card
// enters that hospital.
struct PickerRun {
    const char* name;
    int width, height;
    bool wheel;
};

class CorvennaPickerTest : public ::testing::TestWithParam<PickerRun> {};

TEST_P(CorvennaPickerTest, ThePickerScrollsToHospitalSevenAndEntersIt) {
    const PickerRun& run = GetParam();
    VirtualDisplay server("1920x1200x24");
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    const std::string data =
        (fs::temp_directory_path() / ("corvenna-picker-" + std::string(run.name) + std::to_string(getpid())))
            .string();
    std::map<std::string, std::string> env{{"DISPLAY", server.name()},
                                           {"SDL_AUDIODRIVER", "dummy"},
                                           {"XDG_DATA_HOME", data},
                                           {"ASAN_OPTIONS", "detect_leaks=0"}};
    // A player who reached hospital 7 and went back to the first hospital, where no feature's first
    // use stands in the way.
    env["SDL_VIDEODRIVER"] = "dummy";
    testsupport::RunResult setup =
        testsupport::Process({"--headless", "--hospital", "7", "--frames", "120"}, env).Finish();
    ASSERT_EQ(setup.exitCode, 0) << setup;
    env["SDL_VIDEODRIVER"] = "";
    testsupport::Process game({"--hospital", "1", "--level", "3"}, env);
    testsupport::XPlayer player(server.name(), "Corvenna", 1920, 1080, 60000);
    ASSERT_TRUE(player.ok()) << "no window or no X test extension; " << game.Stop();
    if (run.width != 1280) {
        ASSERT_TRUE(player.Resize(run.width, run.height)) << game.Stop();
    }
    ASSERT_TRUE(game.WaitFor("arrival queue of hospital 1 starts", 60000)) << game.Stop();
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // The arrival's popups close by Escape (the last Escape may offer to quit, which a tap outside
    // closes); the top bar's hospital button opens the picker.
    bool open = false;
    for (int i = 0; i < 10 && !open; ++i) {
        player.Click(260, 190);
        open = game.WaitFor("the hospital picker opens at hospital 1", 1500);
        if (open) break;
        player.Key("Escape");
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        player.Click(1541, 104);
    }
    ASSERT_TRUE(open) << game.Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    if (run.wheel)
        player.Wheel(960, 900, 12);
    else
        for (int i = 0; i < 4; ++i) player.Drag(1400, 900, -700, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // At the list's end the last card's Play button stands here.
    player.Click(1585, 790);
    EXPECT_TRUE(game.WaitFor("arrival queue of hospital 7 starts", 30000)) << game.Stop();
    game.Stop();
    std::error_code ec;
    fs::remove_all(data, ec);
}

INSTANTIATE_TEST_SUITE_P(Windows, CorvennaPickerTest,
                         ::testing::Values(PickerRun{"DragAt1280x720", 1280, 720, false},
                                           PickerRun{"WheelAt1920x1080", 1920, 1080, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
