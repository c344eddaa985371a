#pragma once
// Runs the built corvenna executable with arguments and changes to the environment, collecting its
// output.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitCode = -1;   // -1 when it did not exit on its own
    std::string output;  // stdout and stderr together
};

inline std::filesystem::path Executable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app/corvenna";
}

class Process {
public:
    Process(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            for (const auto& [name, value] : env)  // an empty value removes the variable
                value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
            const std::string exe = Executable().string();
            std::vector<char*> argv{const_cast<char*>(exe.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        fd_ = out[0];
    }
    // A game still running when the test ends (a failed wait) is stopped, so it cannot hold the
    // test's output open.
    ~Process() {
        if (fd_ >= 0) close(fd_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Reads until `fragment` shows in the output (or the output ends).
    bool WaitFor(const std::string& fragment) {
        while (output_.find(fragment) == std::string::npos)
            if (!ReadSome()) return false;
        return true;
    }
    void Signal(int signal) { kill(pid_, signal); }
    // Ends a game that would not end on its own (what the test waited for never came).
    RunResult Stop() {
        Signal(SIGKILL);
        return Finish();
    }
    RunResult Finish() {
        while (ReadSome()) {
        }
        int status = 0;
        RunResult run;
        if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) {
            reaped_ = true;
            if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        }
        run.output = output_;
        return run;
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = fd_ < 0 ? 0 : read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int fd_ = -1;
    std::string output_;
};

}  // namespace testsupport
