#pragma once
// Runs a program as a fresh process, as a player starts the game: its save in a folder of its own,
// SDL on its dummy drivers, its output thrown away.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Runs `argv` with stdout and stderr to `output` (thrown away unless named) and HOME and XDG_DATA_HOME
// in `home`; false when it could not start or did not exit 0.
inline bool Run(const std::vector<std::string>& argv, const std::filesystem::path& home,
                const std::string& output = "/dev/null") {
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
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Seconds of one fresh run of `argv` in a new, empty save folder under `folder` (made and removed
// outside the timing); negative when it failed.
inline double TimedFreshRun(const std::vector<std::string>& argv, const std::string& folder) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / folder / "paired";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "data");
    const auto start = std::chrono::steady_clock::now();
    const bool ok = Run(argv, home);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(home);
    return ok ? seconds : -1;
}

// Times fresh runs of `argv`, each with a new, empty save folder (made and removed outside the timing).
template <class State>
void FreshRuns(State& state, const std::vector<std::string>& argv, const std::string& folder) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / folder;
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

}  // namespace bench
