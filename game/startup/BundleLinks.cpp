/*
 * Turns a bundle link into the URL to fetch, from a server address and a content folder shared by
 * the whole process. The setters change that state and Resolve reads it on each call, so a change
 * affects only links resolved afterwards.
 */
#include "game/startup/BundleLinks.h"

#include <cstdlib>

#include "engine/net/Http.h"
#include "engine/net/Reachability.h"

namespace game {
namespace {

struct State {
    std::string server;
    std::string content;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void BundleLinks::SetServer(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    S().server = std::move(url);
    // Whether the server answers is what "has internet" means to the game.
    engine::Reachability::SetProbeUrl(S().server.empty() ? "" : S().server + "/");
}

const std::string& BundleLinks::Server() { return S().server; }

std::string BundleLinks::ContentFolder() {
    if (!S().content.empty()) return S().content;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("CORVENNA_CONTENT"); env && *env) return env;
    return CORVENNA_CONTENT_DIR;
}

void BundleLinks::SetContentFolder(std::string folder) { S().content = std::move(folder); }

std::string BundleLinks::Resolve(const std::string& link) {
    if (link.empty() || link.find("://") != std::string::npos) return link;
    // Drops one leading slash, since the joins below add their own: "/a/b.zip" and "a/b.zip" give
    // the same URL.
    const std::string path = link.front() == '/' ? link.substr(1) : link;
    if (!S().server.empty()) return S().server + "/" + path;
    const std::string folder = ContentFolder();
    engine::Http::AllowFileRoot(folder);
    return engine::Http::FileUrl(folder + "/" + path);
}

}  // namespace game
