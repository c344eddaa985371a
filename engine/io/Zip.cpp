#include "engine/io/Zip.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ZipLibrary.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCategory = "Zip";

struct ArchiveClose {
    void operator()(zip_t* archive) const { ZipLib().Discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* file) const { ZipLib().Fclose(file); }
};

// The entry's relative path when its name is safe to join under a folder, else nullopt.
std::optional<fs::path> SafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return std::nullopt;
    fs::path rel;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") rel /= std::string(part);
        start = end + 1;
    }
    if (rel.empty()) return std::nullopt;
    return rel;
}

// Unix entries carry their file type in the high half of the external attributes; anything other than
// a plain file or folder (symlinks above all) is refused. Entries from other systems carry none.
bool IsPlainEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (ZipLib().FileGetExternalAttributes(archive, index, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return true;
    mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

bool IsUnder(const fs::path& path, const fs::path& root) {
    auto [rootEnd, pathIt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathIt != path.end();
}

// Writes one entry, counting its bytes against what it declared and against `budget` (what the total
// limit still allows); an entry that inflates past either is not written at all.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const fs::path& dest, std::uint64_t declared,
                std::uint64_t& budget, std::string& error) {
    std::unique_ptr<zip_file_t, EntryClose> entry(ZipLib().FopenIndex(archive, index, 0));
    if (!entry) {
        error = ZipLib().Strerror(archive);
        return false;
    }
    AtomicFile out(dest.string());
    char buffer[64 * 1024];
    std::uint64_t written = 0;
    zip_int64_t n = 0;
    while ((n = ZipLib().Fread(entry.get(), buffer, sizeof buffer)) > 0) {
        written += static_cast<std::uint64_t>(n);
        if (written > declared) {
            error = fmt::format("inflates past its declared {} bytes", declared);
            return false;  // the unfinished temporary file is removed with `out`
        }
        if (static_cast<std::uint64_t>(n) > budget) {
            error = "expands beyond the size limit";
            return false;
        }
        budget -= static_cast<std::uint64_t>(n);
        if (!out.Write(buffer, static_cast<size_t>(n))) break;
    }
    if (n < 0) {
        error = ZipLib().FileStrerror(entry.get());
        return false;
    }
    if (!out.Commit()) {
        error = out.Error();
        return false;
    }
    return true;
}

// Where the entry goes on disk, or nullopt (and a warning) when it must be refused.
std::optional<fs::path> Destination(zip_t* archive, zip_uint64_t index, const char* name,
                                    const fs::path& root) {
    auto rel = SafeRelativePath(name ? name : "");
    std::error_code ec;
    std::optional<fs::path> dest;
    if (rel && IsPlainEntry(archive, index)) {
        fs::path resolved = fs::weakly_canonical(root / *rel, ec);
        if (!ec && IsUnder(resolved, root)) dest = resolved;
    }
    if (!dest) ENGINE_LOG_WARNING(kCategory, "refused entry: {}", name ? name : "(unnamed)");
    return dest;
}

// One entry that passed the checks: where it lands relative to the target, and what it declares.
struct PlannedEntry {
    zip_uint64_t index = 0;
    std::string name;
    fs::path rel;
    bool folder = false;
    std::uint64_t size = 0;
};

// Reads every entry's name and declared sizes; nothing is written. The first limit passed (or the count
// of refused entries) becomes `result.error`.
std::vector<PlannedEntry> Plan(zip_t* archive, zip_int64_t count, const fs::path& root,
                               const std::string& zipPath, const ZipLimits& limits, ZipResult& result) {
    std::vector<PlannedEntry> plan;
    std::uint64_t total = 0;
    std::uint64_t compressed = 0;
    for (zip_int64_t i = 0; i < count && result.error.empty(); ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* name = ZipLib().GetName(archive, index, 0);
        auto dest = Destination(archive, index, name, root);
        if (!dest) {
            ++result.refused;
            continue;
        }
        zip_stat_t st;
        ZipLib().StatInit(&st);
        if (ZipLib().StatIndex(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            !(st.valid & ZIP_STAT_COMP_SIZE)) {
            result.error = fmt::format("{}: {}: sizes cannot be read", zipPath, name);
            break;
        }
        PlannedEntry entry{index, name, dest->lexically_relative(root), std::string_view(name).back() == '/',
                           st.size};
        if (entry.size > limits.maxEntryBytes) {
            result.error = fmt::format("{}: {} declares {} bytes, beyond the entry limit of {} bytes",
                                       zipPath, name, entry.size, limits.maxEntryBytes);
        } else if (entry.size >= limits.ratioFloorBytes &&
                   (st.comp_size == 0 || entry.size / st.comp_size > limits.maxRatio)) {
            result.error = fmt::format("{}: {} expands {} bytes to {}, beyond the ratio limit of {}:1",
                                       zipPath, name, st.comp_size, entry.size, limits.maxRatio);
        } else if ((total += entry.size) > limits.maxTotalBytes) {
            result.error = fmt::format("{} declares more than {} bytes in all, beyond the limit of {} bytes",
                                       zipPath, total, limits.maxTotalBytes);
        }
        compressed += st.comp_size;
        plan.push_back(std::move(entry));
    }
    // Many entries each just under the floor would pass one by one: the whole archive is held to the ratio.
    if (result.error.empty() && total >= limits.ratioFloorBytes &&
        (compressed == 0 || total / compressed > limits.maxRatio))
        result.error = fmt::format("{} expands {} bytes to {} in all, beyond the ratio limit of {}:1",
                                   zipPath, compressed, total, limits.maxRatio);
    if (result.error.empty() && result.refused > 0)
        result.error = fmt::format("{} entries of {} were refused; the archive was not extracted",
                                   result.refused, zipPath);
    return plan;
}

// A fresh folder beside the target, so the final moves are renames on one file system.
std::optional<fs::path> MakeStaging(const fs::path& root, std::string& error) {
    std::string pattern = (root.parent_path() / ("." + root.filename().string() + ".unzip-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        error =
            fmt::format("cannot make a staging folder beside {}: {}", root.string(), std::strerror(errno));
        return std::nullopt;
    }
    return fs::path(pattern);
}

// Unpacks every planned entry under `staging`; false (with `error`) at the first failure.
bool Unpack(zip_t* archive, const std::vector<PlannedEntry>& plan, const fs::path& staging,
            const ZipLimits& limits, std::string& error) {
    std::uint64_t budget = limits.maxTotalBytes;
    for (const auto& entry : plan) {
        if (entry.folder) continue;
        std::string why;
        if (!WriteEntry(archive, entry.index, staging / entry.rel, entry.size, budget, why)) {
            error = fmt::format("{}: {}", entry.name, why);
            return false;
        }
    }
    return true;
}

// Moves the unpacked files into the target, in archive order (a later duplicate name wins).
int MoveIntoPlace(const std::vector<PlannedEntry>& plan, const fs::path& staging, const fs::path& root,
                  std::string& error) {
    std::set<fs::path> moved;  // two names for one path ("a", "./a") are one file
    std::error_code ec;
    for (const auto& entry : plan) {
        const fs::path dest = root / entry.rel;
        fs::create_directories(entry.folder ? dest : dest.parent_path(), ec);
        if (!ec && !entry.folder && fs::exists(staging / entry.rel, ec))
            fs::rename(staging / entry.rel, dest, ec);
        if (ec) {
            error = fmt::format("{}: {}", entry.name, ec.message());
            break;
        }
        if (!entry.folder) moved.insert(dest);
    }
    return static_cast<int>(moved.size());
}

}  // namespace

ZipResult ExtractZip(const std::string& zipPath, const std::string& targetFolder, const ZipLimits& limits) {
    ZipResult result;
    if (!ZipLib().ok) {
        result.error = "cannot open " + zipPath + ": no archive library";
        Log::Error(kCategory, result.error);
        return result;
    }
    int code = 0;
    std::unique_ptr<zip_t, ArchiveClose> archive(ZipLib().Open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t err;
        ZipLib().ErrorInitWithCode(&err, code);
        result.error = "cannot open " + zipPath + ": " + ZipLib().ErrorStrerror(&err);
        ZipLib().ErrorFini(&err);
        Log::Error(kCategory, result.error);
        return result;
    }
    zip_int64_t count = ZipLib().GetNumEntries(archive.get(), 0);
    if (count > limits.maxEntries) {
        result.error = fmt::format("{} has {} entries, more than the limit of {}; nothing extracted", zipPath,
                                   count, limits.maxEntries);
        Log::Error(kCategory, result.error);
        return result;
    }
    std::error_code ec;
    fs::create_directories(targetFolder, ec);
    fs::path root = fs::canonical(targetFolder, ec);
    if (ec) {
        result.error = "cannot create " + targetFolder + ": " + ec.message();
        Log::Error(kCategory, result.error);
        return result;
    }
    const std::vector<PlannedEntry> plan = Plan(archive.get(), count, root, zipPath, limits, result);
    std::optional<fs::path> staging;
    if (result.error.empty()) staging = MakeStaging(root, result.error);
    if (staging && Unpack(archive.get(), plan, *staging, limits, result.error))
        result.extracted = MoveIntoPlace(plan, *staging, root, result.error);
    if (staging) fs::remove_all(*staging, ec);
    result.ok = result.error.empty();
    if (!result.ok) {
        result.extracted = 0;
        Log::Error(kCategory, result.error);
    }
    return result;
}

}  // namespace engine
