// The game's window on a real X server (a virtual one started by the test): destroyed from outside,
// as a window manager may do, it ends the game cleanly instead of an X error ending the process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/CorvennaProcess.h"
#include "tests/app/XWindows.h"

namespace {

namespace fs = std::filesystem;

// An X server on a free display, for the life of the test.
class VirtualDisplay {
public:
    // Another server starting at the same moment can take the display this one picked, so it tries
    // again a few times.
    VirtualDisplay() {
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
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The display number, once it listens: the server writes the number and the newline apart, and
        // closing the pipe between the two writes kills it.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty()) name_ = ":" + number;
        else Stop();
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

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

}  // namespace
