#pragma once
// The app's folders and plain file access. `Files` knows the persistent folder (the app's own data,
// kept across runs) and the streaming folder; `Resources` reads the built-in resources by resource
// path. Both are static, main-thread only; their folders are settings that tests point at temp dirs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

struct stat;

namespace engine {

// Which of a path's endings names a regular file, and that file's identity: a write, a move, a swap
// of a folder above it or a change of mode moves one of these.
struct FileIdentity {
    struct Time {
        std::int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const Time&) const = default;
    };
    std::size_t ending = SIZE_MAX;  // none
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::uint32_t mode = 0;
    Time modified, changed;
    bool operator==(const FileIdentity&) const = default;
    static FileIdentity Of(std::size_t ending, const struct stat& info);
};

class Files {
public:
    // Default: $XDG_DATA_HOME/corvenna, else ~/.local/share/corvenna. Not created until written to.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Default: <assets>/StreamingAssets, where <assets> is $CORVENNA_ASSETS or the source tree's assets.
    static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    // The first of base + each ending that is a regular file; one that cannot be read ends the search.
    static std::optional<std::string> ReadFirstText(const std::string& base,
                                                    std::span<const char* const> endings,
                                                    FileIdentity* identity = nullptr);
    // What ReadFirstText would read now, told by status calls alone.
    static FileIdentity Identify(const std::string& base, std::span<const char* const> endings);
    static std::optional<std::vector<std::uint8_t>> ReadFirstBytes(const std::string& base,
                                                                   std::span<const char* const> endings);
    // Atomic: a reader sees the old file or the whole new one. Creates missing folders. A file that
    // already holds the text as a write leaves it is kept, with its times set as by a write.
    static bool WriteText(const std::string& path, std::string_view text);

    static bool Exists(const std::string& path);  // a regular file
    static bool DirectoryExists(const std::string& path);
    static bool Delete(const std::string& path);  // a file or a folder with its content; true if removed
    static bool CreateDirectory(const std::string& path);  // with missing parents; true if it exists after
    static std::string Combine(std::string_view a, std::string_view b);  // joined by one "/"
};

class Resources {
public:
    // Default: $CORVENNA_ASSETS/Resources, else the source tree's assets/Resources.
    static std::string Root();
    static void SetRoot(std::string root);

    // "Data/TableStore" reads <root>/Data/TableStore, else the same with ".json", else with ".txt".
    // Paths that are absolute or climb out with ".." are refused. LoadText and LoadKeptJson keep what
    // they read (bounded) while the file the path names is unchanged, so a second load reads no file;
    // a change of the file, of the folders above it or of the root gives what a fresh read gives.
    // LoadJson uses what is kept and keeps nothing.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    static std::optional<Json> LoadJson(std::string_view resourcePath);
    // The parse shared and kept with the text: no copy, no second parse. Null when missing or malformed.
    static std::shared_ptr<const Json> LoadKeptJson(std::string_view resourcePath);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
};

}  // namespace engine
