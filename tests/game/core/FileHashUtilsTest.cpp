/*
 * Tests three file and picture helpers: MD5 digests of text, the cache functions of IOUtils, and
 * sprites built from image bytes. The cache tests work in a temporary folder that the fixture also
 * sets as the persistent data path, and they delete it afterwards. Pictures are encoded from small
 * Texture2D objects when needed, so no image files have to be supplied.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteImages.h"
#include "game/core/IOUtils.h"
#include "game/core/Md5Utils.h"
#include "game/core/Texture2D.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(Md5UtilsTest, DigestOfAsciiTextIsStandardMd5) {
    EXPECT_EQ(Md5Utils::CreateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Utils::CreateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5UtilsTest, NonAsciiCharactersStandAsQuestionMarks) {
    // Cached avatar names are kept in this form, so "é" (one unit) hashes as "?" and an emoji (two
    // units) as "??".
    EXPECT_EQ(Md5Utils::CreateMD5Hash("http://a/\xC3\xA9.jpg"), Md5Utils::CreateMD5Hash("http://a/?.jpg"));
    // Two bytes in the first address and three in the second each encode one character, so both
    // become a single "?" and hash alike. Different names can therefore share one digest.
    EXPECT_EQ(Md5Utils::CreateMD5Hash("http://a/\xC3\xA9.jpg"),
              Md5Utils::CreateMD5Hash("http://a/\xE4\xB8\x80.jpg"));
    EXPECT_EQ(Md5Utils::CreateMD5Hash("x\xF0\x9F\x98\x80"), Md5Utils::CreateMD5Hash("x??"));
    // A byte that is not valid UTF-8 also counts as one "?".
    EXPECT_EQ(Md5Utils::CreateMD5Hash("x\xFF"), Md5Utils::CreateMD5Hash("x?"));
}

class IOUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("ioutils_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        engine::Files::SetPersistentDataPath(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(IOUtilsTest, SaveCacheCreatesTheFolderAndReplacesTheFile) {
    const std::string folder = IOUtils::USER_PROFILE_AVATAR();
    EXPECT_EQ(folder, (root_ / "user_datas").string());
    IOUtils::SaveCache(folder, "a.jpg", {1, 2, 3});
    // The second content is shorter on purpose: if the old file were merely overwritten from the
    // start, the 2 and 3 would still be there.
    IOUtils::SaveCache(folder, "a.jpg", {9});
    EXPECT_EQ(IOUtils::LoadCache(folder + "/a.jpg"), (IOUtils::Bytes{9}));
}

TEST_F(IOUtilsTest, MissingFileAndEscapingNameThrow) {
    EXPECT_THROW(IOUtils::LoadCache((root_ / "none.jpg").string()), fs::filesystem_error);
    // The name would lead out of the given folder, so it is refused before anything is written.
    // The next check looks for the file in the parent folder.
    EXPECT_THROW(IOUtils::SaveCache(root_.string(), "../evil", {1}), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(root_.parent_path() / "evil"));
}

TEST_F(IOUtilsTest, ClearCacheFilesDeletesFilesFourDaysOldOrMore) {
    const fs::path folder = root_ / "cache";
    fs::create_directories(folder / "sub");
    const auto now = fs::file_time_type::clock::now();
    auto make = [&](const fs::path& p, std::chrono::minutes age) {
        // The temporary stream is closed at the end of this statement. The age has to be set
        // afterwards, since writing the file would set its time to now.
        std::ofstream(p) << "x";
        fs::last_write_time(p, now - age);
    };
    using std::chrono::hours;
    // The ages sit close to the four-day limit: 3 days 23 hours stays, 4 days and 1 minute goes.
    // The nested file is 30 days old and still stays, because subfolders are not searched.
    make(folder / "young.jpg", hours(3 * 24 + 23));
    make(folder / "old.jpg", hours(4 * 24) + std::chrono::minutes(1));
    make(folder / "ancient.jpg", hours(30 * 24));
    make(folder / "sub" / "nested.jpg", hours(30 * 24));
    IOUtils::ClearCacheFiles(folder.string());
    EXPECT_TRUE(fs::exists(folder / "young.jpg"));
    EXPECT_FALSE(fs::exists(folder / "old.jpg"));
    EXPECT_FALSE(fs::exists(folder / "ancient.jpg"));
    EXPECT_TRUE(fs::exists(folder / "sub" / "nested.jpg"));
    EXPECT_NO_THROW(IOUtils::ClearCacheFiles((root_ / "absent").string()));
}

TEST(IOUtilsSprites, SpriteCoversTheDecodedPicture) {
    const IOUtils::Bytes png = Texture2D(3, 2).EncodeToPNG();
    ASSERT_FALSE(png.empty());
    const engine::Sprite sprite = IOUtils::CreateSpriteFromBytes(png);
    EXPECT_EQ(sprite.size, (engine::Vec2{3, 2}));
    EXPECT_EQ(sprite.pivot, (engine::Vec2{0.5f, 0.5f}));
    ASSERT_TRUE(sprite.HasImage()) << "a real texture stands behind it";
    const engine::SpriteImage* image = engine::SpriteImages::Find(sprite.name);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(IOUtils::CreateSpriteFromBytes(png).name, sprite.name);  // the same picture, the same sprite
}

TEST(IOUtilsSprites, BytesThatDoNotDecodeGiveNoSprite) {
    // Bytes that are no picture and an empty array are handled alike: an invalid sprite and
    // exactly one logged error, with no exception.
    for (const IOUtils::Bytes& bytes : {IOUtils::Bytes{1, 2, 3}, IOUtils::Bytes{}}) {
        engine::LogCapture log;
        EXPECT_FALSE(IOUtils::CreateSpriteFromBytes(bytes).valid());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(IOUtilsTest, SpriteFromACachedFile) {
    IOUtils::SaveCache(root_.string(), "pic.png", Texture2D(5, 4).EncodeToPNG());
    EXPECT_EQ(IOUtils::LoadSpriteFromCache((root_ / "pic.png").string()).size, (engine::Vec2{5, 4}));
}

}  // namespace
}  // namespace game
