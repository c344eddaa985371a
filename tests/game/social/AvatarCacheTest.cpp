// The avatar cache against the local server: a download kept in memory and in its file, read back
// from the file by a later run, and the addresses and replies it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/SourceDir.h"
#include "game/social/SocialResouces.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

std::string Png() {
    std::ifstream in(std::string(engine::SourceDir()) + "/assets/Resources/Chairs.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AvatarCacheTest : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        StartServer();
        ASSERT_FALSE(Png().empty());
        server->Serve("/avatar.png", testserver::Said(200, Png(), "image/png"));
        cache = engine::GameObject::Create("SocialResouces")->AddComponent<SocialResouces>();
    }
    // Loads an address and steps until it calls back or a second has passed.
    std::optional<engine::Sprite> Load(const std::string& url) {
        std::optional<engine::Sprite> got;
        cache->LoadFaceBookOrGoogleAvatar(url, [&](const engine::Sprite& s) { got = s; });
        for (int i = 0; i < 300 && !got; ++i) {
            engine::World::Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return got;
    }
    int Asked(const std::string& path) const {
        int n = 0;
        for (const auto& r : server->Requests()) n += r.path == path;
        return n;
    }
    SocialResouces* cache = nullptr;
};

TEST_F(AvatarCacheTest, ADownloadedAvatarIsKeptAndReadBackFromItsFile) {
    const std::string url = server->Url("/avatar.png");
    auto first = Load(url);
    ASSERT_TRUE(first && first->valid());
    EXPECT_TRUE(std::filesystem::exists(SocialResouces::CacheFile(url)));
    EXPECT_EQ(Load(url)->name, first->name) << "from memory";
    EXPECT_EQ(Asked("/avatar.png"), 1);

    // A later run: nothing in memory, the file is there.
    cache->ClearAvatarCache();
    auto again = Load(url);
    ASSERT_TRUE(again && again->valid());
    EXPECT_EQ(Asked("/avatar.png"), 1) << "no second download";
}

TEST_F(AvatarCacheTest, RefusedAddressesAndRepliesCallNothingAndCacheNothing) {
    server->Serve("/big.png", testserver::Said(200, Png() + std::string(SocialResouces::kMaxAvatarBytes, 'x'),
                                               "image/png"));
    server->Serve("/page.html", testserver::Said(200, "<html>not a picture</html>", "text/html"));
    server->Serve("/gone.png", testserver::Said(404, "missing"));
    const std::string cases[] = {"http://example.com/avatar.png", server->Url("/big.png"),
                                 server->Url("/page.html"), server->Url("/gone.png")};
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Load(url).has_value());
        EXPECT_FALSE(std::filesystem::exists(SocialResouces::CacheFile(url)));
    }
    EXPECT_TRUE(cache->dictUserProfileAvatars.empty());
}

}  // namespace
}  // namespace game
