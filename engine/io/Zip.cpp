#include "engine/io/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCategory = "Zip";

struct ArchiveClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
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
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return true;
    mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

bool IsUnder(const fs::path& path, const fs::path& root) {
    auto [rootEnd, pathIt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathIt != path.end();
}

// Writes one entry, counting its bytes against `budget` (what the limit still allows); an entry that
// would go past it is not written at all and `overLimit` is set.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const fs::path& dest, std::uint64_t& budget,
                bool& overLimit, std::string& error) {
    std::unique_ptr<zip_file_t, EntryClose> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        error = zip_strerror(archive);
        return false;
    }
    AtomicFile out(dest.string());
    char buffer[64 * 1024];
    zip_int64_t n = 0;
    while ((n = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
        if (static_cast<std::uint64_t>(n) > budget) {
            overLimit = true;
            return false;  // the unfinished temporary file is removed with `out`
        }
        budget -= static_cast<std::uint64_t>(n);
        if (!out.Write(buffer, static_cast<size_t>(n))) break;
    }
    if (n < 0) {
        error = zip_file_strerror(entry.get());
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

}  // namespace

ZipResult ExtractZip(const std::string& zipPath, const std::string& targetFolder, const ZipLimits& limits) {
    ZipResult result;
    int code = 0;
    std::unique_ptr<zip_t, ArchiveClose> archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t err;
        zip_error_init_with_code(&err, code);
        result.error = "cannot open " + zipPath + ": " + zip_error_strerror(&err);
        zip_error_fini(&err);
        Log::Error(kCategory, result.error);
        return result;
    }
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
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
    std::uint64_t budget = limits.maxTotalBytes;
    std::set<fs::path> written;  // two names for one path ("a", "./a") are one file
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, 0);
        auto dest = Destination(archive.get(), index, name, root);
        if (!dest) {
            ++result.refused;
            continue;
        }
        std::string_view view(name);
        bool isFolder = view.back() == '/';
        std::string error;
        bool overLimit = false;
        fs::create_directories(isFolder ? *dest : dest->parent_path(), ec);
        if (ec)
            error = ec.message();
        else if (!isFolder && WriteEntry(archive.get(), index, *dest, budget, overLimit, error))
            written.insert(*dest);
        if (overLimit) {
            result.error = fmt::format("{} expands beyond the limit of {} bytes; stopped at {}", zipPath,
                                       limits.maxTotalBytes, name);
            break;
        }
        if (!error.empty() && result.error.empty()) result.error = fmt::format("{}: {}", name, error);
    }
    result.extracted = static_cast<int>(written.size());
    if (result.error.empty() && result.refused > 0)
        result.error = fmt::format("{} entries of {} were refused; the archive was not extracted whole",
                                   result.refused, zipPath);
    result.ok = result.error.empty();
    if (!result.ok) Log::Error(kCategory, result.error);
    return result;
}

}  // namespace engine
