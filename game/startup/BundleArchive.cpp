/*
 * Decides whether a zip may be unpacked, without extracting anything, and then has the engine
 * write it out. Check walks the entries once, testing name, file type and running size, and
 * compares the total with the packed size at the end. The first failure is returned as text, and
 * an empty string means success. Unpack runs Check first, so a refused archive leaves the folder
 * untouched.
 */
#include "game/startup/BundleArchive.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/io/Zip.h"
#include "engine/io/ZipLibrary.h"

namespace game {
namespace {

constexpr zip_uint64_t kMaxEntries = 20000;
constexpr zip_uint64_t kMaxTotalBytes = 512ull << 20;
// Many entries each under a per-entry limit add up: the whole archive is bounded by its ratio too.
constexpr zip_uint64_t kMaxRatio = 200;
// Totals up to this size skip the ratio test, so a tiny archive of very repetitive text still
// passes.
constexpr zip_uint64_t kRatioFloorBytes = 1ull << 20;

// The length is compared first because the subtraction would wrap around for a text shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Why an entry name may not be unpacked, or empty.
std::string BadName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return "unsafe entry name " + name;
    // Goes through the parts between slashes, so "a/../b.png" is refused while "a..b/c.png"
    // passes. After a trailing slash start equals the size, and the last part is simply empty.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == ".." || part == ".") return "unsafe entry name " + name;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (name.back() == '/') return {};  // a folder
    // Data only: a manifest at the top (no extension) or a data file.
    const bool topLevel = name.find('/') == std::string::npos;
    // "map1" passes here as a manifest, while "data/map1" goes on to the extension test and is
    // refused.
    if (topLevel && name.find('.') == std::string::npos) return {};
    // The comparison is case-sensitive: "a.PNG" is refused.
    for (const char* ext : {".json", ".png", ".txt"})
        if (EndsWith(name, ext)) return {};
    return "not a data file: " + name;
}

}  // namespace

std::string BundleArchive::Check(const std::string& zipPath) {
    const engine::ZipApi& zip = engine::ZipLib();
    if (!zip.ok) return "no archive library";
    int error = 0;
    // The deleter closes the archive on every return below.
    std::unique_ptr<zip_t, int (*)(zip_t*)> archive(
        zip.Open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), zip.Close);
    if (!archive) return "not a whole zip archive (" + std::to_string(error) + ")";
    const zip_int64_t count = zip.GetNumEntries(archive.get(), 0);
    // Tested while still signed, since a negative count would turn into a huge number in the cast
    // below.
    if (count <= 0) return "empty archive";
    if (static_cast<zip_uint64_t>(count) > kMaxEntries) return "too many entries";
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip.StatIndex(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME))
            return "unreadable entry";
        const std::string name = st.name;
        if (std::string why = BadName(name); !why.empty()) return why;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip.FileGetExternalAttributes(archive.get(), static_cast<zip_uint64_t>(i), 0, &system,
                                          &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            // Unix zip writers keep the file mode in the upper 16 bits. Attributes 0xA1FF0000 give
            // mode 0120777, a symbolic link, which is refused.
            const mode_t mode = static_cast<mode_t>(attributes >> 16);
            // No type bits at all is a plain file too (some zip writers leave them out).
            if ((mode & S_IFMT) != 0 && !S_ISREG(mode) && !S_ISDIR(mode)) return "not a plain file: " + name;
        }
        if (st.valid & ZIP_STAT_SIZE) total += st.size;
        if (total > kMaxTotalBytes) return "archive too large";
    }
    std::error_code ec;
    const auto packed = std::filesystem::file_size(zipPath, ec);
    // The division drops the remainder: a 10,000-byte archive passes with a total of 2,009,999
    // bytes (200) and fails with 2,010,000 (201). The max keeps the divisor from being zero.
    if (!ec && total > kRatioFloorBytes && total / std::max<zip_uint64_t>(packed, 1) > kMaxRatio)
        return "archive unpacks to more than " + std::to_string(kMaxRatio) + " times its size";
    return {};
}

std::string BundleArchive::Unpack(const std::string& zipPath, const std::string& folder) {
    if (std::string why = Check(zipPath); !why.empty()) return why;
    const engine::ZipResult result = engine::ExtractZip(zipPath, folder);
    // An empty error needs a text of its own here, or the failure would read as success.
    if (!result.ok) return result.error.empty() ? "not every entry was written" : result.error;
    return {};
}

}  // namespace game
