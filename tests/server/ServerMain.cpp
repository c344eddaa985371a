// corvenna-server: the local game server for a person. Serves the files of a folder (the built-in
// content by default) on a loopback port until interrupted; point the game at it with
// `corvenna --server <the printed URL>`. The game's REST endpoints answer under /apix/ with accounts
// and saves kept in memory until the server stops (see README.md). The team chat relay
// (tools/chat/relay.js, on node) starts beside it on a loopback port of its own, printed as "chat at
// URL" (play with `--chat URL`); two demo teams with a little chat are there for a person alone.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"
#include "tests/server/NodePeer.h"

namespace {

volatile std::sig_atomic_t stop = 0;

constexpr const char* kUsage = "usage: corvenna-server [--port N] [--root FOLDER]\n";

int Usage(const char* why) {
    if (why) std::cerr << "corvenna-server: " << why << "\n";
    std::cerr << kUsage << "(corvenna-server --help says what it serves)\n";
    return 2;
}

void Help() {
    std::cout
        << kUsage
        << "The local game server: on 127.0.0.1 it serves the game's content files (the built-in content,\n"
           "or FOLDER) and the game's online endpoints under /apix/ (accounts, saves, teams, mail, the\n"
           "season and fashion week, the emergency rush), kept in memory until it stops; the team chat\n"
           "relay starts beside it when node is installed. Play against it with\n"
           "  corvenna --server URL [--chat URL]   (the URLs it prints), or simply: scripts/play --online\n"
           "  --port N       the port to listen on (default 8080; 0 picks a free one)\n"
           "  --root FOLDER  serve the files of FOLDER instead of the built-in content\n"
           "  -h, --help     show this help\n";
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string root = CORVENNA_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Help();
            return 0;
        }
        if (arg != "--port" && arg != "--root") return Usage(("unknown option " + arg).c_str());
        if (i + 1 >= argc) return Usage(("missing value after " + arg).c_str());
        if (arg == "--port") {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (!end || *end || value < 0 || value > 65535) return Usage("the port is a number 0..65535");
            port = static_cast<int>(value);
        } else if (arg == "--root") {
            root = argv[++i];
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    testserver::LocalServer server;
    server.ServeFolder(root);
    testserver::GameServer game(server);
    game.ServeFashionWeek(true);
    game.rush().ScheduleNow(1, 1, 1, 2);
    game.racing().ScheduleNow(1, 1, 1, 3);
    if (!server.Start(port)) {
        std::cerr << "corvenna-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::signal(SIGINT, [](int) { stop = 1; });
    std::signal(SIGTERM, [](int) { stop = 1; });
    game.social().SeedDemoTeams();
    testserver::NodePeer relay;
    if (!relay.Start("tools/chat/relay.js", {"--rest", server.Url(testserver::GameServer::kPrefix)},
                     {{"CORVENNA_RELAY_TOKEN", game.social().RelayToken()}}))
        std::cerr << "corvenna-server: the chat relay did not start (node, and npm ci in tools/chat?)\n";
    std::cout << "corvenna-server: serving " << root << " at " << server.Url() << std::endl;
    if (relay.port() > 0) std::cout << "corvenna-server: chat at " << relay.Url() << std::endl;
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
