/*
 * Builds small archives with libzip, extracts them into a temporary folder and inspects both the
 * result and the disk. The central rule is all or nothing: a refused or failing archive reports an
 * error, counts no extracted file and leaves the target and its surroundings as they were.
 * BuildZip writes the input, DeclareSize falsifies its headers where needed, ExtractZip runs, and
 * FilesOutside lists whatever should not be there. Tests that loop over cases clear the work
 * folder first, so one case cannot hide what another wrote.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// One archive member as BuildZip writes it; a name ending in a slash stands for a folder.
struct Entry {
    std::string name;
    std::string content;
    bool symlink = false;  // a Unix symlink entry whose content is the link target
};

// Writes the archive with libzip exactly as named: libzip stores names unchanged, hostile ones too.
void BuildZip(const std::string& path, const std::vector<Entry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& e : entries) {
        // The source only points at the content (the last argument, 0, leaves ownership here), and
        // libzip reads it when the archive is closed. The entries must therefore outlive
        // zip_close.
        zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
        ASSERT_NE(source, nullptr);
        zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(archive);
        // Unix file modes sit in the upper 16 bits of the external attributes, hence the shift.
        // Without the link type there, the entry would be an ordinary file holding a path as its
        // text.
        if (e.symlink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    // libzip writes the archive to disk only now, so an error in any source shows up here and not
    // when the entry was added.
    ASSERT_EQ(zip_close(archive), 0);
}

// Every path under `root` except `keep` itself and the subtrees in `allowed`.
std::vector<std::string> FilesOutside(const std::string& root, const std::vector<std::string>& allowed,
                                      const std::string& keep = "") {
    std::vector<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        std::string path = item.path().string();
        // The default empty `keep` equals no path, so nothing extra is let through.
        bool ok = path == keep;
        // The added slash limits the prefix to real children: with `work/target` allowed,
        // `work/target2` is still reported.
        for (const auto& a : allowed) ok = ok || path == a || path.rfind(a + "/", 0) == 0;
        if (!ok) found.push_back(path);
    }
    return found;
}

// Gives each test its own temporary folder with the archive at the top and the target two levels
// down. That depth matters: `../x` lands in `work` and `../../x` in the temporary folder itself,
// so both escapes stay where Outside() can see them.
class ZipTest : public testing::Test {
protected:
    std::string Archive() const { return dir_ / "in.zip"; }
    std::string Target() const { return dir_ / "work/target"; }
    // What extraction left outside the target (the target's parent folder itself is expected).
    std::vector<std::string> Outside() const {
        return FilesOutside(dir_.Path(), {Archive(), Target()}, dir_ / "work");
    }

    TempDir dir_;
};

TEST_F(ZipTest, ExtractsFilesAndFolders) {
    // `Database/deep` has no entry of its own, so its folder must come from the file's path, and
    // `./top.txt` must land as plain `top.txt`.
    BuildZip(Archive(), {{"Database/", ""},
                         {"Database/TableA.json", "[1]"},
                         {"Database/deep/b.txt", "b"},
                         {"./top.txt", "top"}});
    ZipResult result = ExtractZip(Archive(), Target());
    EXPECT_TRUE(result.ok) << result.error;
    // Folders are not counted: four entries, three files.
    EXPECT_EQ(result.extracted, 3);
    EXPECT_EQ(result.refused, 0);
    EXPECT_EQ(Files::ReadText(Target() + "/Database/TableA.json"), "[1]");
    EXPECT_EQ(Files::ReadText(Target() + "/Database/deep/b.txt"), "b");
    EXPECT_EQ(Files::ReadText(Target() + "/top.txt"), "top");
}

TEST_F(ZipTest, RefusesEveryEntryThatWouldLandOutsideTheTarget) {
    const std::string absolute = dir_ / "work/abs-escape.txt";
    // Covers parent steps at the start and after a folder, an absolute path, backslash separators,
    // drive letters and a bare parent. Backslashes and drive letters are ordinary name characters
    // on Unix, yet they are refused here as well.
    const std::string names[] = {
        "../escape.txt", "../../escape.txt", "inner/../../escape.txt",
        absolute,        "..\\escape.txt",   "inner\\..\\..\\escape.txt",
        "C:/escape.txt", "c:escape.txt",     "..",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Starts from nothing, so a file found afterwards was written by this name.
        fs::remove_all(dir_ / "work");
        // The harmless entry comes first: an extractor that wrote entries as it checked them would
        // already have put it on disk.
        BuildZip(Archive(), {{"good.txt", "good"}, {name, "evil"}});
        ZipResult result = ExtractZip(Archive(), Target());
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("not extracted"), std::string::npos) << result.error;
        EXPECT_EQ(result.extracted, 0);
        EXPECT_EQ(result.refused, 1);
        EXPECT_FALSE(fs::exists(Target() + "/good.txt")) << "a refused archive writes nothing";
        EXPECT_EQ(Outside(), std::vector<std::string>{});
    }
}

TEST_F(ZipTest, RefusesSymlinkEntries) {
    // If the link were created, the second entry would be written through it into `work`, outside
    // the target.
    BuildZip(Archive(), {{"link", dir_ / "work", true}, {"link/escape.txt", "evil"}});
    ZipResult result = ExtractZip(Archive(), Target());
    EXPECT_EQ(result.refused, 1);
    EXPECT_FALSE(fs::is_symlink(Target() + "/link"));
    EXPECT_EQ(Outside(), std::vector<std::string>{});
}

// The link is already on disk here and both entry names look harmless, so checking names alone is
// not enough: the existing folders on the path have to be examined too.
TEST_F(ZipTest, RefusesPathsThroughASymlinkAlreadyInTheTarget) {
    fs::create_directories(Target());
    fs::create_symlink(dir_ / "work", Target() + "/out");
    BuildZip(Archive(), {{"out/escape.txt", "evil"}, {"ok.txt", "ok"}});
    ZipResult result = ExtractZip(Archive(), Target());
    EXPECT_EQ(result.refused, 1);
    // The entry that is fine on its own is held back with the refused one.
    EXPECT_EQ(result.extracted, 0);
    EXPECT_FALSE(fs::exists(dir_ / "work/escape.txt"));
    EXPECT_FALSE(fs::exists(Target() + "/ok.txt"));
}

TEST_F(ZipTest, ReportsAnArchiveThatCannotBeRead) {
    ASSERT_TRUE(Files::WriteText(Archive(), "not a zip at all"));
    // One path holds bytes that are no archive, the other does not exist; both must end in an
    // error text and not in an empty success.
    for (const std::string& path : {Archive(), dir_ / "missing.zip"}) {
        ZipResult result = ExtractZip(path, Target());
        EXPECT_FALSE(result.ok) << path;
        EXPECT_FALSE(result.error.empty()) << path;
        EXPECT_EQ(result.extracted, 0) << path;
    }
}

TEST_F(ZipTest, RefusesAnArchivePastItsLimitsBeforeWritingAnything) {
    const std::string kilobyte(1000, 'x');
    // Three files of 1000 bytes and a folder: 3000 bytes in total and four entries. Each limit
    // below is passed by this one archive, the entry limit by a single byte.
    BuildZip(Archive(), {{"a.txt", kilobyte}, {"dir/", ""}, {"b.txt", kilobyte}, {"c.txt", kilobyte}});
    ZipLimits tight;
    tight.maxTotalBytes = 2500;
    ZipLimits oneEntry;
    oneEntry.maxEntryBytes = 999;
    ZipLimits fewEntries;
    fewEntries.maxEntries = 3;
    struct Case {
        ZipLimits limits;
        const char* says;
    } cases[] = {
        {tight, "beyond the limit of 2500 bytes"},
        {oneEntry, "beyond the entry limit of 999 bytes"},
        {fewEntries, "more than the limit of 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        fs::remove_all(dir_ / "work");
        ZipResult result = ExtractZip(Archive(), Target(), c.limits);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
        EXPECT_EQ(result.extracted, 0);
        // The target folder may have been created before the refusal, but it must then be empty.
        if (fs::exists(Target())) {
            EXPECT_TRUE(fs::is_empty(Target()));
        }
        EXPECT_EQ(Outside(), std::vector<std::string>{});
    }
    // Limits are inclusive: 3000 bytes and 4 entries just fit. The folder uses up an entry but is
    // not counted as extracted.
    ZipLimits exact;
    exact.maxTotalBytes = 3000;
    exact.maxEntries = 4;
    ZipResult whole = ExtractZip(Archive(), Target(), exact);
    EXPECT_TRUE(whole.ok) << "exactly at both limits: " << whole.error;
    EXPECT_EQ(whole.extracted, 3);
}

// Rewrites the uncompressed size that the local and central headers of every entry declare.
void DeclareSize(const std::string& path, std::uint32_t size) {
    std::string bytes = Files::ReadText(path).value_or("");
    // Finds each header by its four-byte signature and overwrites four bytes at the given offset,
    // lowest byte first as the zip format stores numbers. A size of 100 becomes 64 00 00 00 in
    // hex. The stored data and its checksum stay unchanged, so only the claim is false.
    auto patch = [&](const char* signature, size_t offset) {
        for (size_t at = bytes.find(signature, 0, 4); at != std::string::npos;
             at = bytes.find(signature, at + 4, 4))
            for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    // The uncompressed size lies 22 bytes into a local header and 24 into a central one. Both are
    // changed so that they agree with each other.
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    ASSERT_TRUE(Files::WriteText(path, bytes));
}

// Puts two known files in the target, runs an archive that must fail, and expects both unchanged
// with nothing added. Some cases carry a new `good.txt`, so replacing files before the whole
// archive has passed would show as "new" instead of "old".
TEST_F(ZipTest, AHostileArchiveLeavesTheTargetAsItWas) {
    const std::string zeros(2u << 20, '\0');  // 2 MiB that deflate to about 2 KB
    const std::string text(1200, 'y');
    std::vector<Entry> underFloor{{"good.txt", "new"}};  // each entry under the ratio floor, 16 MiB in all
    for (int i = 0; i < 16; ++i)
        underFloor.push_back({"z" + std::to_string(i), std::string((1u << 20) - 1, '\0')});
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        // Wider than the 32-bit header field, so that -1 can mean "leave the headers alone" while
        // 3 GiB, 3221225472, still fits.
        std::int64_t declare;  // >= 0: every entry's headers claim this many bytes
    } cases[] = {
        {"a bomb past the ratio limit", {{"good.txt", "new"}, {"zeros.bin", zeros}}, -1},
        {"a bomb of entries each under the ratio floor", underFloor, -1},
        {"headers claiming 3 GiB", {{"big.bin", text}}, 3u << 30},
        {"data past the declared size", {{"small.bin", text}}, 100},
        {"a refused name after good entries", {{"good.txt", "new"}, {"a/b.txt", "b"}, {"../x", "evil"}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the same starting state for each case, the old and the kept file included.
        fs::remove_all(dir_ / "work");
        fs::create_directories(Target());
        ASSERT_TRUE(Files::WriteText(Target() + "/good.txt", "old"));
        ASSERT_TRUE(Files::WriteText(Target() + "/keep.txt", "kept"));
        BuildZip(Archive(), c.entries);
        if (c.declare >= 0) DeclareSize(Archive(), static_cast<std::uint32_t>(c.declare));
        ZipResult result = ExtractZip(Archive(), Target());
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.extracted, 0);
        EXPECT_EQ(Files::ReadText(Target() + "/good.txt"), "old");
        EXPECT_EQ(Files::ReadText(Target() + "/keep.txt"), "kept");
        // Here the helper looks inside the target: anything besides the two original files is a
        // leftover.
        EXPECT_EQ(FilesOutside(Target(), {Target() + "/good.txt", Target() + "/keep.txt"}),
                  std::vector<std::string>{});
        EXPECT_EQ(Outside(), std::vector<std::string>{}) << "no staging folder is left behind";
    }
}

TEST_F(ZipTest, CountsEachWrittenFileOnce) {
    // After the `./` parts are dropped, four entries name just two files. The later entry replaces
    // the earlier one, and the count follows files, not entries.
    BuildZip(Archive(),
             {{"a.txt", "first"}, {"./a.txt", "second"}, {"sub/./b.txt", "b"}, {"sub/b.txt", "b2"}});
    ZipResult result = ExtractZip(Archive(), Target());
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.extracted, 2);
    EXPECT_EQ(Files::ReadText(Target() + "/a.txt"), "second");
}

}  // namespace
}  // namespace engine
