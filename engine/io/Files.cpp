/*
 * Reads, writes and deletes files by path and holds the two root folders, persistent data and
 * streaming assets. Each root is a static worked out at its first use, partly from the
 * environment; a setter replaces it, and later changes to the environment are not seen. Both
 * readers share ReadWhole, while WriteText goes through AtomicFile. File system errors come back
 * as nullopt or false, because the std::filesystem calls are given an error_code and do not throw
 * them.
 */
#include "engine/io/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SourceDir.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCategory = "Files";

std::string EnvOr(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::move(fallback);
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string DefaultPersistentPath() {
    std::string base = EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share");
    return base + "/corvenna";
}

std::string& PersistentSetting() {
    static std::string path = DefaultPersistentPath();
    return path;
}

std::string& StreamingSetting() {
    // The subfolder is added to the environment's folder too, whereas SetStreamingAssetsPath takes
    // its path as it is.
    static std::string path =
        EnvOr("CORVENNA_ASSETS", std::string(SourceDir()) + "/assets") + "/StreamingAssets";
    return path;
}

template <typename Container>
std::optional<Container> ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    // Block reads into a buffer of the file's size, one byte more, so that a file which grew meanwhile
    // is read on to its end.
    const std::uintmax_t size = fs::file_size(path, ec);
    Container out;
    out.resize(ec ? 64 * 1024 : static_cast<std::size_t>(size) + 1);
    std::size_t used = 0;
    for (;;) {
        used += std::fread(out.data() + used, 1, out.size() - used, in.get());
        // A short count means end or error; a full buffer means that more may follow. A 10-byte
        // file gets 11 bytes and ends after one read; grown to 30, it is read through buffers of
        // 11, 22 and 44.
        if (used < out.size()) break;
        out.resize(out.size() * 2);
    }
    if (std::ferror(in.get())) {
        ENGINE_LOG_WARNING(kCategory, "read failed: {}", path);
        return std::nullopt;
    }
    out.resize(used);
    return out;
}

}  // namespace

std::string Files::PersistentDataPath() { return PersistentSetting(); }

void Files::SetPersistentDataPath(std::string path) { PersistentSetting() = std::move(path); }

std::string Files::StreamingAssetsPath() { return StreamingSetting(); }

void Files::SetStreamingAssetsPath(std::string path) { StreamingSetting() = std::move(path); }

std::optional<std::string> Files::ReadText(const std::string& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

bool Files::WriteText(const std::string& path, std::string_view text) {
    AtomicFile file(path);
    if (file.Write(text.data(), text.size()) && file.Commit()) return true;
    ENGINE_LOG_WARNING(kCategory, "cannot write {}: {}", path, file.Error());
    return false;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // Removes a folder with all it holds. A path that does not exist is no error, only a count of
    // 0, so it gives false without a warning.
    auto removed = fs::remove_all(path, ec);
    if (ec) {
        ENGINE_LOG_WARNING(kCategory, "cannot delete {}: {}", path, ec.message());
        return false;
    }
    return removed > 0;
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // what is there now.
    return fs::is_directory(path, ec);
}

// Puts one slash at the join: "a/" and "/b" give "a/b", where the standard path operator would
// drop "a/" before an absolute second part. A lone "/" as the first part is kept as the root.
std::string Files::Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    while (a.size() > 1 && a.back() == '/') a.remove_suffix(1);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    std::string out(a);
    if (out.back() != '/') out.push_back('/');
    out.append(b);
    return out;
}

}  // namespace engine
