#pragma once
// Where bundle links lead. A table link is either a whole URL or a path relative to the content root:
// the game server's address when one is configured (`corvenna --server URL`), else the built-in
// content folder made at build time, read through a file URL so both take the same download path.
// Main thread only.
#include <string>

namespace game {

class BundleLinks {
public:
    static void SetServer(std::string url);  // empty: no server, offline
    static const std::string& Server();
    // The built-in content folder ($CORVENNA_CONTENT, else the one the build made).
    static std::string ContentFolder();
    static void SetContentFolder(std::string folder);
    // The URL to fetch for a link; empty for an empty link.
    static std::string Resolve(const std::string& link);
};

}  // namespace game
