/*
 * Exercises the hash, file, image cache, scene and language helpers of MyUtils against real state.
 * The file tests share a fixture that points the persistent data path at a temporary directory,
 * emptied before and after each test. Log captures are opened ahead of the calls they observe, so
 * a test can demand some lines and forbid others. The scene and locale tests change process-wide
 * state and put it back themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "game/data/MyUtils.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class MyUtilsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        root_ = fs::temp_directory_path() / ("myutils_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        engine::Files::SetPersistentDataPath(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST(MyUtilsTest, Md5SumIsStandardMd5OfUtf8) {
    EXPECT_EQ(MyUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MyUtils::Md5Sum("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");  // "é" as UTF-8
}

TEST_F(MyUtilsFiles, TextRoundTripsAndTheLogNamesTheFileButNotTheText) {
    engine::LogCapture log;
    ASSERT_TRUE(MyUtils::SaveStringToFile("secret-player-data", "profile.txt"));
    EXPECT_EQ(MyUtils::GetFilePath("profile.txt"), root_.string() + "/Data/profile.txt");
    EXPECT_EQ(MyUtils::ReadStringFromFile("profile.txt"), "secret-player-data");
    EXPECT_TRUE(log.Contains("Save string to file: " + root_.string() + "/Data/profile.txt"));
    EXPECT_TRUE(log.Contains("Read string from file: "));
    EXPECT_FALSE(log.Contains("secret-player-data"));
}

TEST_F(MyUtilsFiles, MissingFileReadsNothingAndEscapingNamesAreRefused) {
    EXPECT_FALSE(MyUtils::ReadStringFromFile("none.txt").has_value());
    EXPECT_FALSE(MyUtils::SaveStringToFile("x", "../outside.txt"));
    // Seen from root_/Data, "../outside.txt" is this path, so a write that followed the name would
    // have landed here.
    EXPECT_FALSE(fs::exists(root_ / "outside.txt"));
    EXPECT_FALSE(MyUtils::ReadStringFromFile("../Data/none.txt").has_value());
}

TEST_F(MyUtilsFiles, ImageCacheRoundTripsByAddressWithoutLoggingTheQuery) {
    engine::LogCapture log;
    const std::string url = "https://cdn.example/avatar.png?access_token=SECRET";
    MyUtils::CacheImage(Texture2D(4, 3), url);
    // The file name is the hash of the whole address, query included, so the same picture under
    // another token is a separate cache entry.
    EXPECT_TRUE(fs::exists(root_ / "CachedImages" / MyUtils::Md5Sum(url)));
    const auto texture = MyUtils::LoadImageCache(url);
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);
    // The logged address ends before the "?", which is what keeps the token out of the log.
    EXPECT_TRUE(log.Contains("Cache image from: https://cdn.example/avatar.png To file: "));
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(MyUtilsFiles, ImageNeverCachedLoadsNothingAndLogsTwoLines) {
    engine::LogCapture log;
    EXPECT_FALSE(MyUtils::LoadImageCache("https://cdn.example/none.png").has_value());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Load image cache: https://cdn.example/none.png from file: "));
    EXPECT_TRUE(log.Contains("Get image from file: "));
}

TEST(MyUtilsTest, RemoveAllChildrenObjectTakesTheActiveObjectsBelowTheParent) {
    engine::World::Reset();
    struct Marked : engine::Component {};
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* a = engine::GameObject::Create("a", parent);
    engine::GameObject::Create("a1", a)->AddComponent<Marked>();
    engine::GameObject::Create("b", parent)->AddComponent<Marked>();
    engine::GameObject* hidden = engine::GameObject::Create("hidden", parent);
    hidden->SetActive(false);

    // "a1" sits two levels down and is still found, so the search covers all depths, not just
    // direct children. The counts are taken after a world step, which leaves room for removal that
    // is deferred within a frame.
    MyUtils::RemoveAllChildrenObject<Marked>(parent);
    engine::World::Step(0.1f);
    ASSERT_EQ(parent->childCount(), 2);  // "b" went, "a" stays without its marked child
    EXPECT_EQ(a->childCount(), 0);

    // Without a component type "a" goes too, but the inactive "hidden" is passed over, leaving one
    // child.
    MyUtils::RemoveAllChildrenObject(parent);
    engine::World::Step(0.1f);
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->GetChild(0), hidden);
    MyUtils::RemoveAllChildrenObject(hidden);  // no children: nothing changes
    engine::World::Reset();
}

TEST(MyUtilsTest, LanguageCodeOfTheSystemLanguage) {
    struct Case {
        const char* locale;
        const char* code;
    };
    const char* saved = std::getenv("LC_ALL");
    // The text is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string savedText = saved ? saved : "";
    // Hebrew expects the older code "iw", and Hindi and Chinese fall back to "en".
    for (const Case& c : {Case{"pt_BR.UTF-8", "pt"}, Case{"hi_IN.UTF-8", "en"}, Case{"he_IL.UTF-8", "iw"},
                          Case{"zh_CN.UTF-8", "en"}, Case{"de_DE.UTF-8", "de"}}) {
        ::setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(MyUtils::GetLanguageCode(), c.code) << c.locale;
    }
    // A null result means the variable was not set, which differs from an empty value, so it is
    // removed again instead of being set to "".
    if (saved)
        ::setenv("LC_ALL", savedText.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace game
