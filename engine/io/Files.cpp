/*
 * Finds, reads, writes and deletes files for the engine and keeps the two root folders it works
 * from. Reads go through ReadWhole, which opens a path once, checks it by descriptor and fills a
 * string or byte vector, so the text and byte variants share one path and differ only in
 * container. Writes first compare the target with the new text and go through AtomicFile only when
 * they differ. The root folders are function-local statics, worked out on first use and
 * replaceable by the setters; no lock guards them. Failures come back as nullopt or false rather
 * than as exceptions thrown here.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// A variable that is set but empty counts as unset, so an empty XDG_DATA_HOME gives the fallback
// and not a path starting at "/corvenna".
std::string EnvOr(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::move(fallback);
}

// Tries HOME, then the user database, then the working folder. The string getpwuid points to lives
// in storage that a later call may overwrite, so it is copied on return.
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

// The environment is read once, on the first call; later changes to it have no effect.
// "/StreamingAssets" is appended to the variable's value as well as to the fallback, while a path
// given to the setter is taken as it is.
std::string& StreamingSetting() {
    static std::string path =
        EnvOr("CORVENNA_ASSETS", std::string(SourceDir()) + "/assets") + "/StreamingAssets";
    return path;
}

// Reads fd to its end. The buffer starts at the expected size and one byte more, so that a file
// which grew meanwhile is read on to its end.
template <typename Container>
bool ReadToEnd(int fd, Container& out, std::size_t expected) {
    // With 10 bytes expected the buffer holds 11: the first read takes 10, the next returns 0 and
    // ends the loop without growing. If the file has grown, the 11th byte fills the buffer and it
    // doubles to 22. The extra byte also keeps an empty file's buffer above zero, as a read into
    // no space returns 0 just like the end.
    out.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        const ssize_t got = ::read(fd, out.data() + used, out.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
        if (used == out.size()) out.resize(out.size() * 2);
    }
    out.resize(used);
    return true;
}

// The difference steers ReadFirst: NotAFile moves on to the next ending, Failed stops there, so an
// unreadable file is not silently replaced by a later candidate.
enum class Read { Done, NotAFile, Failed };

// One open and one fstat: a missing path or one that is not a regular file is "not a file".
template <typename Container>
Read ReadWhole(const std::string& path, Container& out, struct stat* read = nullptr) {
    // Non-blocking, so that a pipe is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Read::NotAFile;
        // Open can also fail on a file that is there, for instance for lack of permission; stat
        // tells that case (Failed) from a path that holds no regular file.
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? Read::Failed : Read::NotAFile;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Read::NotAFile;
    }
    const bool done = ReadToEnd(fd, out, static_cast<std::size_t>(info.st_size));
    ::close(fd);
    // This is the state taken before the bytes were read, so a change made during the read shows
    // up as a difference from a later Identify.
    if (read) *read = info;
    if (done) return Read::Done;
    ENGINE_LOG_WARNING(kCategory, "read failed: {}", path);
    return Read::Failed;
}

// The first of base+ending that is a regular file, read; a file found but unreadable ends the search.
template <typename Container>
std::optional<Container> ReadFirst(const std::string& base, std::span<const char* const> endings,
                                   FileIdentity* identity = nullptr) {
    Container out;
    for (std::size_t i = 0; i < endings.size(); ++i) {
        struct stat info {};
        switch (ReadWhole(base + endings[i], out, &info)) {
            case Read::Done:
                // Set only on success; when nothing is read the caller's identity keeps its old
                // value.
                if (identity) *identity = FileIdentity::Of(i, info);
                return out;
            case Read::Failed:
                return std::nullopt;
            case Read::NotAFile:
                break;
        }
    }
    return std::nullopt;
}

template <typename Container>
std::optional<Container> ReadFile(const std::string& path) {
    Container out;
    // Both failures become nullopt, while an empty file gives an empty container, so callers can
    // tell the two apart.
    if (ReadWhole(path, out) != Read::Done) return std::nullopt;
    return out;
}

// A regular file, not a link, of this user with a write's permissions (0600) and exactly `text`.
bool HoldsWritten(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    // The cheap metadata checks come first, so contents are read only when the size already
    // matches. The mask 07777 includes the set-id and sticky bits, so a file carrying one of them
    // does not match.
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) == 0600 &&
                info.st_uid == ::geteuid() && static_cast<std::size_t>(info.st_size) == text.size();
    if (same) {
        std::string held;
        same = ReadToEnd(fd, held, text.size()) && held == text;
    }
    ::close(fd);
    return same;
}

}  // namespace

std::string Files::PersistentDataPath() { return PersistentSetting(); }

void Files::SetPersistentDataPath(std::string path) { PersistentSetting() = std::move(path); }

std::string Files::StreamingAssetsPath() { return StreamingSetting(); }

void Files::SetStreamingAssetsPath(std::string path) { StreamingSetting() = std::move(path); }

std::optional<std::string> Files::ReadText(const std::string& path) { return ReadFile<std::string>(path); }

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    return ReadFile<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> Files::ReadFirstText(const std::string& base, std::span<const char* const> endings,
                                                FileIdentity* identity) {
    return ReadFirst<std::string>(base, endings, identity);
}

// The ending's index is part of the identity, so "a.png" giving way to "a.jpg" counts as a change
// even before the file data is compared.
FileIdentity FileIdentity::Of(std::size_t ending, const struct stat& info) {
    return {ending,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::uint32_t>(info.st_mode),
            {info.st_mtim.tv_sec, info.st_mtim.tv_nsec},
            {info.st_ctim.tv_sec, info.st_ctim.tv_nsec}};
}

// Walks the endings in the same order as ReadFirst but only calls stat, so a caller can check for
// a change without opening or reading. With no match it returns a default identity.
FileIdentity Files::Identify(const std::string& base, std::span<const char* const> endings) {
    for (std::size_t i = 0; i < endings.size(); ++i) {
        struct stat info {};
        if (::stat((base + endings[i]).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return FileIdentity::Of(i, info);
    }
    return {};
}

std::optional<std::vector<std::uint8_t>> Files::ReadFirstBytes(const std::string& base,
                                                               std::span<const char* const> endings) {
    return ReadFirst<std::vector<std::uint8_t>>(base, endings);
}

bool Files::WriteText(const std::string& path, std::string_view text) {
    // A file that already holds the text, as a write would leave it, is not written and synced again;
    // its times are still set, as a write sets them.
    if (HoldsWritten(path, text) && ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0) return true;
    AtomicFile file(path);
    // Commit runs only after a complete Write; otherwise the target keeps its old content and the
    // AtomicFile destructor removes the temporary file.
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
    // Removes a folder with everything in it, or a link without its target. A missing path is no
    // error: the count is 0 and the result is false without a warning.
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
    // Asks for the end state because create_directories returns false for a folder that already
    // existed, which counts as success here.
    return fs::is_directory(path, ec);
}

// Joins with exactly one slash: "a/" and "/b" give "a/b". A leading slash on `b` does not make it
// replace `a`, unlike the filesystem path operator. The size check keeps a root "/" whole, so "/"
// and "b" give "/b".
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
