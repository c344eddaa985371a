#pragma once
// Runs the built corvenna executable with arguments and changes to the environment, collecting its
// output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

struct RunResult {
    int exitCode = -1;   // -1 when it did not exit on its own
    std::string output;  // stdout and stderr together
    std::string state;   // how the game ended, or where it stood when it was stopped
};

// A failure's message: how the game stood and everything it printed.
inline std::ostream& operator<<(std::ostream& out, const RunResult& run) {
    return out << "the game " << run.state << "; its output:\n"
               << (run.output.empty() ? "(none)\n" : run.output);
}

inline std::filesystem::path Executable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app/corvenna";
}

class Process {
public:
    // Spawned rather than forked: the test may run other threads (a local server's pool), and a
    // forked child that allocates before exec can wait forever on a lock one of them held.
    Process(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            const char* eq = std::strchr(*e, '=');
            if (!eq || !env.count(std::string(*e, static_cast<std::size_t>(eq - *e)))) vars.emplace_back(*e);
        }
        for (const auto& [name, value] : env)  // an empty value removes the variable
            if (!value.empty()) vars.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string exe = Executable().string();
        std::vector<std::string> words{exe};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);

        // Close-on-exec, so another game started meanwhile does not hold this one's output open.
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) {
            error_ = std::strerror(errno);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        const int failed = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed != 0) {
            pid_ = -1;
            error_ = std::strerror(failed);
            close(out[0]);
            return;
        }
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
    // The same, giving up after `waitMs` (false then).
    bool WaitFor(const std::string& fragment, int waitMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (output_.find(fragment) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || fd_ < 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            if (!ReadSome()) return false;
        }
        return true;
    }
    pid_t pid() const { return pid_; }
    // Never a pid of -1 (every process) or one already reaped (perhaps reused).
    void Signal(int signal) {
        if (pid_ > 0 && !reaped_) kill(pid_, signal);
    }
    // Ends a game that would not end on its own (what the test waited for never came), noting first
    // whether it was still running and what the kernel says it was doing.
    RunResult Stop() {
        std::string running;
        int status = 0;
        if (pid_ > 0 && !reaped_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            reaped_ = true;
            status_ = status;
        } else if (pid_ > 0 && !reaped_) {
            const std::string wchan = Proc("wchan");  // "0" while it runs on a processor
            running = "was still running (" + Proc("stat") + (wchan == "0" ? "" : ", asleep in " + wchan) +
                      ") and was killed";
        }
        Signal(SIGKILL);
        RunResult run = Finish();
        if (!running.empty()) run.state = running;
        return run;
    }
    RunResult Finish() {
        while (ReadSome()) {
        }
        int status = 0;
        if (pid_ > 0 && !reaped_ && waitpid(pid_, &status, 0) == pid_) {
            reaped_ = true;
            status_ = status;
        }
        RunResult run;
        run.output = output_;
        if (pid_ <= 0) {
            run.state = "could not start: " + error_;
        } else if (!reaped_) {
            run.state = "could not be waited for";
        } else if (WIFEXITED(status_)) {
            run.exitCode = WEXITSTATUS(status_);
            run.state = "exited with code " + std::to_string(run.exitCode);
        } else if (WIFSIGNALED(status_)) {
            run.state = "ended by signal " + std::to_string(WTERMSIG(status_)) + " (" +
                        strsignal(WTERMSIG(status_)) + ")";
        }
        return run;
    }

private:
    // The process's state letter with its run time in clock ticks ("stat"), or the kernel function it
    // sleeps in ("wchan").
    std::string Proc(const std::string& file) const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/" + file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (file != "stat") return text.empty() ? "?" : text;
        // Fields after the command name (which may hold spaces): state is the 3rd, utime and stime
        // the 14th and 15th.
        const auto close = text.rfind(')');
        if (close == std::string::npos) return "?";
        std::istringstream fields(text.substr(close + 2));
        std::vector<std::string> f;
        for (std::string w; fields >> w && f.size() < 13;) f.push_back(w);
        if (f.size() < 13) return "?";
        return "state " + f[0] + ", cpu " + f[11] + "+" + f[12] + " ticks";
    }
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = fd_ < 0 ? 0 : read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    int fd_ = -1;
    std::string error_;
    std::string output_;
};

}  // namespace testsupport
