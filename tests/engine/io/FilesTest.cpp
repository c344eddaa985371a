/*
 * Checks file reads and writes, path joining and root-relative resource loading against real files
 * in temporary folders. The file tests look at the state left on disk (mode, inode, time, number
 * of entries) as well as at return values. The resource tests share a fixture that points the
 * static root at a fresh folder and puts the former root back afterwards, so one test's root does
 * not reach the next. The longest test changes files behind loads that were already made and takes
 * its expected results from a direct read.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/io/Files.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

// Counts direct entries only: a subfolder or a link is one entry whatever lies behind it. The
// iterator leaves out "." and "..", and throws if the folder is missing.
int EntriesIn(const std::string& folder) {
    int n = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator();
         ++it)
        ++n;
    return n;
}

TEST(Files, WriteTextCreatesFoldersAndReplacesWithoutLeftovers) {
    TempDir dir;
    // Neither "a" nor "a/b" exists yet, so the first write has to make both.
    std::string path = dir / "a/b/save.json";
    ASSERT_TRUE(Files::WriteText(path, "first"));
    ASSERT_TRUE(Files::WriteText(path, "second, longer"));
    EXPECT_EQ(Files::ReadText(path), "second, longer");
    EXPECT_EQ(EntriesIn(dir / "a/b"), 1);  // no temporary file left beside it
}

// A write of the text a file already holds leaves that file (no new copy, no sync) but still sets its
// time; anything that differs from what a write leaves is written as before.
TEST(Files, AWriteOfTheHeldTextKeepsTheFileAndSetsItsTime) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> before;  // the file at `path` before the write
        // True when the path must keep its inode, false when a new file must take its place. The
        // folder case never reads it, since its write is expected to fail.
        bool kept;
    };
    const std::string text = "{\"next_id\": 1}";
    // A failed ASSERT leaves only this lambda, not the test that calls it, and needs a function
    // returning void.
    const auto written = [&](const std::string& path) { ASSERT_TRUE(Files::WriteText(path, text)); };
    const Case cases[] = {
        {"the same text", written, true},
        {"another text of the same size",
         [](const std::string& path) { ASSERT_TRUE(Files::WriteText(path, "{\"next_id\": 2}")); }, false},
        {"the text and more",
         [&](const std::string& path) { ASSERT_TRUE(Files::WriteText(path, text + " ")); }, false},
        {"the same text, readable by all",
         [&](const std::string& path) {
             // The text still matches, but mode 0644 differs from the 0600 expected after a write,
             // so the file has to be replaced.
             written(path);
             ASSERT_EQ(chmod(path.c_str(), 0644), 0);
         },
         false},
        {"a link to the same text",
         [&](const std::string& path) {
             // The write must put a regular file where the link was. The target stays beside it,
             // which is why this case ends with two entries.
             written(path + ".target");
             std::filesystem::create_symlink(path + ".target", path);
         },
         false},
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "held.json";
        c.before(path);
        // lstat describes the link itself; stat would follow it and hide that the path was a link.
        struct stat old {};
        ASSERT_EQ(lstat(path.c_str(), &old), 0);
        // Both times go back to second 1000, so a write at the present time is plainly later.
        // Without this, a write within the same second as the setup would look like no change.
        const timespec past[2] = {{1000, 0}, {1000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), past, AT_SYMLINK_NOFOLLOW), 0);
        const bool wrote = Files::WriteText(path, text);
        struct stat now {};
        ASSERT_EQ(lstat(path.c_str(), &now), 0);
        // The kind is taken from before the write. Only a folder at the path makes the write fail;
        // a link or a file of another mode is replaced.
        if (!S_ISDIR(old.st_mode)) {
            EXPECT_TRUE(wrote);
            EXPECT_EQ(Files::ReadText(path), text);
            EXPECT_TRUE(S_ISREG(now.st_mode));
            // The mask 07777 drops the file type bits and keeps the permission, setuid, setgid and
            // sticky bits.
            EXPECT_EQ(now.st_mode & 07777, 0600u);
            EXPECT_GT(now.st_mtim.tv_sec, 1000) << "a write sets the time";
            // The comparison works both ways: equal inodes where the file must be kept, different
            // ones where it must be replaced.
            EXPECT_EQ(now.st_ino == old.st_ino, c.kept);
        } else {
            EXPECT_FALSE(wrote);
        }
        EXPECT_EQ(EntriesIn(dir.Path()), S_ISLNK(old.st_mode) ? 2 : 1);  // no temporary file left
    }
}

TEST(Files, ReadsBytesExactlyIncludingNulls) {
    TempDir dir;
    std::string path = dir / "bin";
    // The length 4 is given because a view made from the bare literal would stop at the null byte
    // and hold only "a".
    ASSERT_TRUE(Files::WriteText(path, std::string_view("a\0b\xff", 4)));
    auto bytes = Files::ReadBytes(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'a', 0, 'b', 0xff}));
}

// Absence shows as an empty optional or as false, not as an exception. Exists and DirectoryExists
// disagree about the same folder on purpose: the first answers for files only.
TEST(Files, MissingFilesAndFoldersReadAsAbsent) {
    TempDir dir;
    EXPECT_FALSE(Files::ReadText(dir / "none").has_value());
    EXPECT_FALSE(Files::ReadBytes(dir.Path()).has_value());  // a folder is not a file
    EXPECT_FALSE(Files::Exists(dir.Path()));
    EXPECT_TRUE(Files::DirectoryExists(dir.Path()));
    EXPECT_FALSE(Files::Delete(dir / "none"));
}

TEST(Files, DeleteRemovesFilesAndFoldersWithContent) {
    TempDir dir;
    // The nested file makes "db" non-empty, so deleting it succeeds only if the content is removed
    // as well.
    ASSERT_TRUE(Files::CreateDirectory(dir / "db/inner"));
    ASSERT_TRUE(Files::WriteText(dir / "db/inner/t.json", "{}"));
    ASSERT_TRUE(Files::WriteText(dir / "single", "x"));
    EXPECT_TRUE(Files::Delete(dir / "single"));
    EXPECT_TRUE(Files::Delete(dir / "db"));
    EXPECT_FALSE(Files::DirectoryExists(dir / "db"));
    EXPECT_FALSE(Files::Exists(dir / "single"));
}

TEST(Files, CombineJoinsWithOneSlash) {
    struct Case {
        const char *a, *b, *joined;
    };
    // Slashes at the seam collapse to one, so "root//" and "/file" give "root/file". An empty side
    // adds no slash, and "/" with "file" keeps its slash, since dropping it would turn an absolute
    // path into a relative one.
    const Case cases[] = {
        {"root", "file", "root/file"}, {"root/", "file", "root/file"}, {"root//", "/file", "root/file"},
        {"", "file", "file"},          {"root", "", "root"},           {"/", "file", "/file"}};
    for (const auto& c : cases) EXPECT_EQ(Files::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // The former root must be read before it is replaced; in the other order TearDown would
        // restore the temporary folder.
        previous_ = Resources::Root();
        Resources::SetRoot(dir_.Path());
    }
    // Runs before the members are destroyed, and also after a failed ASSERT in the test body, so
    // the root stops naming dir_ before that object goes.
    void TearDown() override { Resources::SetRoot(previous_); }

    // The test framework builds a new fixture object for each test, so each starts with its own
    // folder.
    TempDir dir_;
    std::string previous_;
};

// The path as given comes first, so "Data/Exact" beats "Data/Exact.json"; then ".json" beats
// ".txt", as "Data/Both" shows. A path that already carries its ending is found on the first try.
TEST_F(ResourcesTest, TriesThePathThenJsonThenTxt) {
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Both.json", "json"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Both.txt", "txt"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Text.txt", "only txt"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Exact", "exact"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Exact.json", "not this"));
    EXPECT_EQ(Resources::LoadText("Data/Both"), "json");
    EXPECT_EQ(Resources::LoadText("Data/Text"), "only txt");
    EXPECT_EQ(Resources::LoadText("Data/Exact"), "exact");
    EXPECT_EQ(Resources::LoadText("Data/Both.txt"), "txt");
    EXPECT_FALSE(Resources::LoadText("Data/Missing").has_value());
    EXPECT_TRUE(Resources::Exists("Data/Text"));
    EXPECT_FALSE(Resources::Exists("Data/Missing"));
}

// Each candidate is opened in turn: what is not a regular file is passed over, never waited on, and the
// text, the bytes and Exists agree on the file found.
TEST_F(ResourcesTest, PassesOverWhatIsNotARegularFile) {
    ASSERT_TRUE(Files::CreateDirectory(dir_ / "Data/Folder"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Folder.json", "beside the folder"));
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // plain blocking open would hang the test.
    ASSERT_EQ(mkfifo((dir_ / "Data/Pipe").c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Pipe.txt", "beside the pipe"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Plain", "plain"));
    // 300 * 1024 is 307200 bytes, all of which must come back through both the text and the byte
    // load.
    const std::string big(300 * 1024, 'x');
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Big.json", big));
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    // "Data/Plain/inner" treats a regular file as a folder and must read as absent. "Data" is a
    // folder with no "Data.json" or "Data.txt" beside it, so no candidate is left.
    const Case cases[] = {
        {"Data/Folder", "beside the folder"},
        {"Data/Pipe", "beside the pipe"},
        {"Data/Plain", "plain"},
        {"Data/Plain/inner", std::nullopt},
        {"Data/Big", big},
        {"Data", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        const auto bytes = Resources::LoadBytes(c.path);
        EXPECT_EQ(bytes.has_value(), c.text.has_value()) << c.path;
        // An empty optional must not be dereferenced; a disagreement between the two has already
        // been reported above.
        if (bytes && c.text) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.text) << c.path;
        }
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
    EXPECT_FALSE(Files::ReadText(dir_ / "Data/Pipe").has_value());
}

TEST_F(ResourcesTest, LoadsJsonAndBytes) {
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Table.json", R"([{"id":1}])"));
    // This file exists but does not parse, so LoadJson has to give an empty result for it, as for
    // a missing one.
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Broken.json", "[{"));
    auto table = Resources::LoadJson("Data/Table");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ((*table)[0]["id"], 1);
    EXPECT_FALSE(Resources::LoadJson("Data/Broken").has_value());
    EXPECT_EQ(Resources::LoadBytes("Data/Table")->size(), 10u);
}

// Texts and parses are kept between loads; after each change of what the path names, every load gives
// what a fresh read of the files gives. The fixture's files are aged, as installed files are, so that
// they are kept.
TEST_F(ResourcesTest, AKeptLoadFollowsEveryChangeOfWhatThePathNames) {
    namespace fs = std::filesystem;
    auto age = [](const std::string& path) {
        // One hour back with zero nanoseconds: files aged within the same second get equal times.
        const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0) << path;
    };
    auto put = [&](const std::string& path, const std::string& text) {
        // The write sets the time, so ageing has to come after it.
        ASSERT_TRUE(Files::WriteText(path, text));
        age(path);
    };
    // Truncates and refills the existing file, so its inode stays the same, and leaves the time
    // fresh. The temporary stream closes at the end of the statement, so the text is on file
    // before the lambda returns.
    auto inPlace = [](const std::string& path, const std::string& text) { std::ofstream(path) << text; };
    TempDir other;
    // Must list the endings in the order the resource loads try them, because the expected result
    // is read with this list.
    static constexpr const char* kEndings[] = {"", ".json", ".txt"};
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"rewritten in place, the same size", [&] { inPlace(dir_ / "pack1/T.json", R"({"v":2})"); }},
        {"rewritten in place, another size", [&] { inPlace(dir_ / "pack1/T.json", R"({"v":[1,2]})"); }},
        {"rewritten as malformed JSON", [&] { inPlace(dir_ / "pack1/T.json", R"({"v":)"); }},
        {"written through the engine", [&] { ASSERT_TRUE(Files::WriteText(dir_ / "pack1/T.json", "[3]")); }},
        {"deleted, the next ending found", [&] { fs::remove(dir_ / "pack1/T.json"); }},
        {"deleted with the next ending",
         [&] {
             fs::remove(dir_ / "pack1/T.json");
             fs::remove(dir_ / "pack1/T.txt");
         }},
        {"an earlier ending put beside it", [&] { put(dir_ / "pack1/T", R"({"v":5})"); }},
        {"made a folder",
         [&] {
             // A folder is passed over, so the load must fall through to T.txt and give 4.
             fs::remove(dir_ / "pack1/T.json");
             fs::create_directory(dir_ / "pack1/T.json");
         }},
        {"an old file moved over it", [&] { fs::rename(dir_ / "pack2/T.json", dir_ / "pack1/T.json"); }},
        {"its folder swapped",
         [&] {
             // pack1 has to move away first, as a folder cannot be renamed onto a non-empty one.
             // The link names "pack1" by text, so it now leads to the former pack2 and gives 7.
             fs::rename(dir_ / "pack1", dir_ / "gone");
             fs::rename(dir_ / "pack2", dir_ / "pack1");
         }},
        {"the link above retargeted",
         [&] {
             // No file under pack1 or pack2 changes here, only the link that leads to them.
             fs::remove(dir_ / "Data");
             fs::create_directory_symlink("pack2", dir_ / "Data");
         }},
        {"the root moved", [&] { Resources::SetRoot(other.Path()); }},
        {"the root moved away and back after a change",
         [&] {
             Resources::SetRoot(other.Path());
             // The new text has the same size and stays in the same file, and it is aged again, so
             // neither size nor inode tells it from the old one.
             inPlace(dir_ / "pack1/T.json", R"({"v":9})");
             age(dir_ / "pack1/T.json");
             Resources::SetRoot(dir_.Path());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The case before may have moved the root, swapped folders or retargeted the link, so
        // everything is rebuilt. Removing "Data" removes the link, not the folder it leads to.
        Resources::SetRoot(dir_.Path());
        fs::remove_all(dir_ / "Data");
        for (const char* folder : {"pack1", "pack2", "gone"}) fs::remove_all(dir_ / folder);
        // pack2 holds texts of the same sizes and times, so only the file's identity tells them apart.
        put(dir_ / "pack1/T.json", R"({"v":1})");
        put(dir_ / "pack1/T.txt", R"({"v":4})");
        put(dir_ / "pack2/T.json", R"({"v":7})");
        put(other / "Data/T.json", R"({"v":8})");
        fs::create_directory_symlink("pack1", dir_ / "Data");
        // The loads before the change give the resource code something to keep, and so something
        // stale to hand out afterwards. The second round can already be answered from what the
        // first one kept.
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(Resources::LoadText("Data/T"), R"({"v":1})");
            ASSERT_EQ(Resources::LoadJson("Data/T"), Json::parse(R"({"v":1})"));
            ASSERT_EQ(*Resources::LoadKeptJson("Data/T"), Json::parse(R"({"v":1})"));
        }
        EXPECT_EQ(Resources::LoadKeptJson("Data/T"), Resources::LoadKeptJson("Data/T")) << "one shared parse";
        c.apply();
        // Goes past the resource loads straight to the files, under whatever root the change left.
        // Text and parse can differ: the malformed case has a text but no parse.
        const auto fresh = Files::ReadFirstText(Files::Combine(Resources::Root(), "Data/T"), kEndings);
        const auto parsed = fresh ? ParseJson(*fresh) : std::nullopt;
        // The first round must notice the change; the second must not fall back to the earlier
        // result.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Resources::LoadText("Data/T"), fresh);
            EXPECT_EQ(Resources::LoadJson("Data/T"), parsed);
            const auto kept = Resources::LoadKeptJson("Data/T");
            EXPECT_EQ(kept ? std::optional<Json>(*kept) : std::nullopt, parsed);
            EXPECT_EQ(Resources::Exists("Data/T"), fresh.has_value());
        }
    }
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRoot) {
    TempDir other;
    ASSERT_TRUE(Files::WriteText(other / "secret.txt", "secret"));
    // Where both temporary folders share a parent, this path leads to the file just written, with
    // ".txt" left for the endings to supply. The refusal is then not mere absence.
    std::string relative = "../" + std::filesystem::path(other.Path()).filename().string() + "/secret";
    for (const std::string& path : {relative, other / "secret.txt", std::string("Data\\..\\x")}) {
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
    }
}

}  // namespace
}  // namespace engine
