/*
 * Runs a node script as a child process and learns its port through a pipe on the child's standard
 * output. Start forks, then waits for the first line; Stop ends the child and collects its exit
 * status. Start calls Stop first, so an object can be started again.
 */
#include "tests/server/NodePeer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace testserver {

std::string NodePeer::SourceDir() { return CORVENNA_SOURCE_DIR; }

std::string NodePeer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

bool NodePeer::Start(const std::string& script, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env) {
    Stop();
    const std::string path = script.empty() || script.front() == '/' ? script : SourceDir() + "/" + script;
    int out[2];
    if (pipe(out) != 0) return false;
    const std::string modules = SourceDir() + "/tools/chat/node_modules";
    pid_ = fork();
    if (pid_ == 0) {
        // A test that dies (a sanitizer abort) takes its peer along; a peer left running would hold the
        // test's output open and keep ctest waiting for it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("NODE_PATH", modules.c_str(), 1);
        for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>("node"));
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp("node", argv.data());
        _exit(127);
    }
    // The parent's copy of the write end must go, or read would never report end of file when the
    // child dies without printing, as when execvp fails.
    close(out[1]);
    if (pid_ < 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    pollfd wait{out[0], POLLIN, 0};
    // The line may arrive in several reads, so pieces are gathered up to the newline. The ten
    // seconds apply to each wait, not to the whole loop.
    while (line.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);  // later output goes nowhere; the peer ignores a closed pipe
    if (line.rfind("port ", 0) != 0) {
        Stop();
        return false;
    }
    port_ = std::atoi(line.c_str() + 5);
    return port_ > 0;
}

void NodePeer::Stop() {
    // The check matters beyond saving work: kill with pid -1 would signal every process the user
    // may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    port_ = 0;
}

}  // namespace testserver
