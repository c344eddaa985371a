#pragma once
// Unpacks a zip archive into a folder (downloaded databases and content bundles). Every entry that
// could land outside the target is refused: absolute names, ".." parts, backslashes, drive letters,
// symlinks and other special files, and any path that resolves outside the target on disk (through a
// symlink already there). Files are written atomically, and an archive may not expand beyond its
// limits (a small archive can claim gigabytes or a million entries). Stateless.
#include <cstdint>
#include <string>

namespace engine {

// Settings of an extraction; the defaults are far above any database or content bundle.
struct ZipLimits {
    std::uint64_t maxTotalBytes = 1ull << 30;  // bytes written over all entries
    std::int64_t maxEntries = 100000;          // entries in the archive, folders and refused ones included
};

struct ZipResult {
    bool ok = false;    // the archive was read and every entry written: none refused, no limit reached
    int extracted = 0;  // distinct files written (folders not counted)
    int refused = 0;    // entries skipped as unsafe
    std::string error;  // first failure, empty when ok
};

ZipResult ExtractZip(const std::string& zipPath, const std::string& targetFolder,
                     const ZipLimits& limits = {});

}  // namespace engine
