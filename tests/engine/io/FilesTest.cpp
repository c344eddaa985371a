/*
 * Checks file access through Files and rooted lookup through Resources, with real files in
 * temporary folders. Missing or unreadable content comes back as an empty optional, not as an
 * exception. The Resources tests move the static root to a temporary folder and restore it
 * afterwards, and they use Files::WriteText to lay out what is then loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

// Counts the direct entries, both files and folders, without descending. The iterator throws if
// the folder does not exist, so the folder must have been made first.
int EntriesIn(const std::string& folder) {
    int n = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator();
         ++it)
        ++n;
    return n;
}

TEST(Files, WriteTextCreatesFoldersAndReplacesWithoutLeftovers) {
    TempDir dir;
    // Neither a nor a/b exists yet, so the first write has to create both.
    std::string path = dir / "a/b/save.json";
    ASSERT_TRUE(Files::WriteText(path, "first"));
    ASSERT_TRUE(Files::WriteText(path, "second, longer"));
    EXPECT_EQ(Files::ReadText(path), "second, longer");
    EXPECT_EQ(EntriesIn(dir / "a/b"), 1);  // no temporary file left beside it
}

TEST(Files, ReadsBytesExactlyIncludingNulls) {
    TempDir dir;
    std::string path = dir / "bin";
    // The explicit length 4 keeps the zero byte and what follows; without it the view would end
    // after "a".
    ASSERT_TRUE(Files::WriteText(path, std::string_view("a\0b\xff", 4)));
    auto bytes = Files::ReadBytes(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'a', 0, 'b', 0xff}));
}

TEST(Files, MissingFilesAndFoldersReadAsAbsent) {
    TempDir dir;
    EXPECT_FALSE(Files::ReadText(dir / "none").has_value());
    EXPECT_FALSE(Files::ReadBytes(dir.Path()).has_value());  // a folder is not a file
    // Exists answers for files only, so a folder needs DirectoryExists.
    EXPECT_FALSE(Files::Exists(dir.Path()));
    EXPECT_TRUE(Files::DirectoryExists(dir.Path()));
    // Deleting something that is not there reports false.
    EXPECT_FALSE(Files::Delete(dir / "none"));
}

TEST(Files, DeleteRemovesFilesAndFoldersWithContent) {
    TempDir dir;
    ASSERT_TRUE(Files::CreateDirectory(dir / "db/inner"));
    ASSERT_TRUE(Files::WriteText(dir / "db/inner/t.json", "{}"));
    ASSERT_TRUE(Files::WriteText(dir / "single", "x"));
    EXPECT_TRUE(Files::Delete(dir / "single"));
    // The folder still holds inner/t.json, so the deletion has to be recursive.
    EXPECT_TRUE(Files::Delete(dir / "db"));
    EXPECT_FALSE(Files::DirectoryExists(dir / "db"));
    EXPECT_FALSE(Files::Exists(dir / "single"));
}

TEST(Files, CombineJoinsWithOneSlash) {
    struct Case {
        const char *a, *b, *joined;
    };
    // Slashes on both sides of the join collapse into one, so "root//" and "/file" give
    // "root/file". An empty side adds no slash, and a lone "/" keeps its meaning as the file
    // system root.
    const Case cases[] = {
        {"root", "file", "root/file"}, {"root/", "file", "root/file"}, {"root//", "/file", "root/file"},
        {"", "file", "file"},          {"root", "", "root"},           {"/", "file", "/file"}};
    for (const auto& c : cases) EXPECT_EQ(Files::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

class ResourcesTest : public testing::Test {
protected:
    // The root is static, so the old value is saved here for TearDown.
    void SetUp() override {
        previous_ = Resources::Root();
        Resources::SetRoot(dir_.Path());
    }
    void TearDown() override { Resources::SetRoot(previous_); }

    TempDir dir_;
    std::string previous_;
};

TEST_F(ResourcesTest, TriesThePathThenJsonThenTxt) {
    // Each pair sets up one step of the lookup order. Both exists as .json and .txt, and .json
    // wins; Text has .txt alone; Exact exists without an extension and beats Exact.json.
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Both.json", "json"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Both.txt", "txt"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Text.txt", "only txt"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Exact", "exact"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Exact.json", "not this"));
    EXPECT_EQ(Resources::LoadText("Data/Both"), "json");
    EXPECT_EQ(Resources::LoadText("Data/Text"), "only txt");
    EXPECT_EQ(Resources::LoadText("Data/Exact"), "exact");
    // A path that already names its extension matches as it stands, so the .json neighbour is not
    // considered.
    EXPECT_EQ(Resources::LoadText("Data/Both.txt"), "txt");
    EXPECT_FALSE(Resources::LoadText("Data/Missing").has_value());
    EXPECT_TRUE(Resources::Exists("Data/Text"));
    EXPECT_FALSE(Resources::Exists("Data/Missing"));
}

TEST_F(ResourcesTest, LoadsJsonAndBytes) {
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Table.json", R"([{"id":1}])"));
    ASSERT_TRUE(Files::WriteText(dir_ / "Data/Broken.json", "[{"));
    auto table = Resources::LoadJson("Data/Table");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ((*table)[0]["id"], 1);
    EXPECT_FALSE(Resources::LoadJson("Data/Broken").has_value());
    // The raw text [{"id":1}] is 10 bytes long, and LoadBytes finds it by the same extension
    // lookup.
    EXPECT_EQ(Resources::LoadBytes("Data/Table")->size(), 10u);
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRoot) {
    TempDir other;
    // The file really exists, so a refusal below comes from the path and not from a missing file.
    ASSERT_TRUE(Files::WriteText(other / "secret.txt", "secret"));
    std::string relative = "../" + std::filesystem::path(other.Path()).filename().string() + "/secret";
    // Three ways out of the root: climbing with "..", an absolute path, and ".." between
    // backslashes. LoadText and Exists must agree in refusing them.
    for (const std::string& path : {relative, other / "secret.txt", std::string("Data\\..\\x")}) {
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
    }
}

}  // namespace
}  // namespace engine
