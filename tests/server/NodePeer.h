#pragma once
// A node script run as a loopback peer for the socket tests and the local server: started with the
// chat packages of tools/chat on its module path, its port read from its first line "port N", and
// stopped (SIGTERM, then waited for) when the object goes. Not thread-safe; one process per object.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace testserver {

class NodePeer {
public:
    NodePeer() = default;
    ~NodePeer() { Stop(); }
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;

    // Runs `node script args...` (script relative to the checkout unless absolute), with extra
    // environment entries; false when node is missing or the script printed no port within 10 s.
    bool Start(const std::string& script, const std::vector<std::string>& args = {},
               const std::vector<std::pair<std::string, std::string>>& env = {});
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:N"
    std::string Url() const;
    // The checkout the tests were built from.
    static std::string SourceDir();

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testserver
