#pragma once
// Unpacks a zip archive into a folder (downloaded databases and content bundles). Every entry that
// could land outside the target is refused: absolute names, ".." parts, backslashes, drive letters,
// symlinks and other special files, and any path that resolves outside the target on disk (through a
// symlink already there). Files are written atomically. Stateless.
#include <string>

namespace engine {

struct ZipResult {
    bool ok = false;    // the archive was read and every accepted entry written
    int extracted = 0;  // files written (folders not counted)
    int refused = 0;    // entries skipped as unsafe
    std::string error;  // first failure, empty when ok
};

ZipResult ExtractZip(const std::string& zipPath, const std::string& targetFolder);

}  // namespace engine
