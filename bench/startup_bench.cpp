// Start-up: from exec to the end of the first frame, the game headless (`--headless --frames 1`, its
// first scene loaded and stepped once) against a bare SDL program that only brings video up and clears
// one frame. Each run is a fresh process with its save in a fresh folder, so a run never reads what an
// earlier one wrote; the file cache is warm after the first. The ratio is printed between medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Medians.h"

extern char** environ;

namespace {

// Runs `argv` with stdout and stderr to /dev/null and HOME and XDG_DATA_HOME in `home`; false when it
// could not start or did not exit 0.
bool Run(const std::vector<std::string>& argv, const std::filesystem::path& home) {
    std::vector<std::string> env = {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                                    "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) && entry.rfind("XDG_DATA_HOME=", 0) && entry.rfind("SDL_", 0))
            env.push_back(entry);
    }
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ColdStart(benchmark::State& state, const std::vector<std::string>& argv) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "startup_bench";
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path home = root / std::to_string(run++);
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "data");
        state.ResumeTiming();
        if (!Run(argv, home)) {
            state.SkipWithError(("failed: " + argv[0]).c_str());
            break;
        }
    }
    std::filesystem::remove_all(root);
}

void BM_StartBareSdl(benchmark::State& state) { ColdStart(state, {BARE_SDL_EXE}); }
BENCHMARK(BM_StartBareSdl)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartGameFirstFrame(benchmark::State& state) {
    ColdStart(state, {CORVENNA_EXE, "--headless", "--frames", "1"});
}
BENCHMARK(BM_StartGameFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintRatio(const bench::MedianReporter& medians) {
    const bench::Times* bare = medians.Find("BM_StartBareSdl/real_time");
    const bench::Times* game = medians.Find("BM_StartGameFirstFrame/real_time");
    if (!bare || !game || bare->real <= 0) return;
    std::printf("\ngame's first frame against the bare SDL program (aim: 2x at most), medians: %.2fx"
                " (%.1f ms against %.1f ms)\n",
                game->real / bare->real, game->real * 1e3, bare->real * 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatio); }
