#pragma once
// Unpacks a zip archive into a folder (downloaded databases and content bundles). Every entry that
// could land outside the target is refused: absolute names, ".." parts, backslashes, drive letters,
// symlinks and other special files, and any path that resolves outside the target on disk (through a
// symlink already there). The archive is all or nothing: its declared sizes are checked against the
// limits before anything is written, entries are unpacked into a staging folder beside the target, and
// only an archive that unpacked whole is moved into place; otherwise the target is left as it was.
// Stateless.
#include <cstdint>
#include <string>

namespace engine {

// Settings of an extraction; the defaults are far above any database or content bundle.
struct ZipLimits {
    std::uint64_t maxTotalBytes = 1ull << 30;    // bytes over all entries, declared and written
    std::int64_t maxEntries = 100000;            // entries in the archive, folders and refused ones included
    std::uint64_t maxEntryBytes = 512ull << 20;  // bytes of one entry
    // Expansion of one entry over its compressed size, and of the whole archive over its entries'
    // compressed sizes; only entries (and archives) of at least `ratioFloorBytes` are held to it, since
    // small files of repeated bytes compress far better than any real content.
    std::uint64_t maxRatio = 200;
    std::uint64_t ratioFloorBytes = 1ull << 20;
};

struct ZipResult {
    bool ok = false;    // every entry was written and moved into place
    int extracted = 0;  // distinct files moved into the target (folders not counted); 0 unless ok
    int refused = 0;    // entries refused as unsafe
    std::string error;  // first failure, empty when ok
};

ZipResult ExtractZip(const std::string& zipPath, const std::string& targetFolder,
                     const ZipLimits& limits = {});

}  // namespace engine
