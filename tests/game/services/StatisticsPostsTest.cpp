// The statistics posts against the local server: the game server's "save-gems", "save-coins" and
// "user_drop_save" and the statistics server's level aggregate, their fields in order, and a reply
// that never comes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/Http.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIServerManager.h"
#include "tests/game/services/ServicesWorld.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"

namespace {

using game::ByteBrewTracking;
using game::TYPE_ECONOMY;
using servicestest::Keys;

// Lets the game send its statistics over HTTP to a server run by the test, then reads the recorded
// requests. SetUp points both base addresses at that server; a test calls ByteBrewTracking and
// steps the world with StepUntil until the requests have arrived. Posted reduces each request to
// the field names of interest, so order and completeness can be compared at once.
class StatisticsPostsTest : public servicestest::ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        gameServer = std::make_unique<testserver::GameServer>(server);
        // A fatal failure in SetUp keeps the test body from running, so no test posts to a server
        // that did not start.
        ASSERT_TRUE(server.Start());
        game::APIServerManager::SERVER_API_BASE_URL = server.Url(testserver::GameServer::kPrefix);
        engine::GameObject::Create("APIServerManager")->AddComponent<game::APIServerManager>();
        ByteBrewTracking::LevelStatsServerUrl = server.Url("");
    }
    void TearDown() override {
        // The addresses and the time-out are static; they go back to their defaults for the next
        // test, and the time-out test relies on finding 30.
        server.Stop();
        game::APIServerManager::SERVER_API_BASE_URL.clear();
        ByteBrewTracking::LevelStatsServerUrl.clear();
        ByteBrewTracking::LevelAggregateTimeout = 30;
        ServicesWorld::TearDown();
    }
    // The fields of the requests to `path` that the game named, in the order sent.
    std::vector<Keys> Posted(const std::string& path, const Keys& named) const {
        // Gives one entry per request, so the result also shows how many posts were made. Fields
        // outside named are skipped: an extra field passes, a missing or misplaced one does not.
        std::vector<Keys> out;
        for (const auto& r : server.Requests()) {
            if (r.path != path) continue;
            Keys keys;
            for (const auto& [k, v] : r.fields)
                if (std::find(named.begin(), named.end(), k) != named.end()) keys.push_back(k);
            out.push_back(keys);
        }
        return out;
    }
    // Steps at most 3000 frames, which is 50 s of game time. The sleep gives the server's threads
    // real time to answer, at least 3 s over the whole loop. The condition is tested once more
    // after the last step.
    static bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            engine::World::Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Declared before gameServer, which is built on it: members are destroyed in reverse order, so
    // the server outlives its user.
    testserver::LocalServer server;
    std::unique_ptr<testserver::GameServer> gameServer;
};

TEST_F(StatisticsPostsTest, EachPostCarriesItsFieldsInOrder) {
    const std::string prefix = testserver::GameServer::kPrefix;
    const Keys gems{"levels",  "location",     "earned",         "bought",  "spent",
                    "balance", "startversion", "currentversion", "country", "platform"};
    const Keys coins{"levels",  "location",     "earned",         "bought",  "bought_gem", "spent",
                     "balance", "startversion", "currentversion", "country", "platform"};
    const Keys drop{"levels",          "start_level", "complete", "fail",    "start_version",
                    "current_version", "db_type",     "country",  "platform"};
    const Keys aggregate{"level",           "plays",   "is_complete", "start_version",
                         "current_version", "country", "platform",    "gameCode"};
    // The gem post is reached through the currency data, the other three by calling the tracking
    // directly.
    data->m_DataCurrency().AddGem(5, TYPE_ECONOMY::EARN, "Shop", "x", false);
    ByteBrewTracking::CoinEconomy(3, 40, TYPE_ECONOMY::BOUGHTGEM, "Convert");
    ByteBrewTracking::UserDropDatabase(3, 1, 0, 0);
    ByteBrewTracking::UserDropByteLevel(3, 1, 0);
    ASSERT_TRUE(StepUntil([&] {
        return server.Hits(prefix + "save-gems") && server.Hits(prefix + "save-coins") &&
               server.Hits(prefix + "user_drop_save") && server.Hits("/api/track-level-agg") &&
               engine::Http::RunningCount() == 0;
    }));
    // The same list serves as filter and as expectation, so equality means one post with all the
    // fields in this order.
    EXPECT_EQ(Posted(prefix + "save-gems", gems), std::vector<Keys>{gems});
    EXPECT_EQ(Posted(prefix + "save-coins", coins), std::vector<Keys>{coins});
    EXPECT_EQ(Posted(prefix + "user_drop_save", drop), std::vector<Keys>{drop});
    EXPECT_EQ(Posted("/api/track-level-agg", aggregate), std::vector<Keys>{aggregate});
    for (const auto& r : server.Requests()) {
        if (r.path == prefix + "save-coins") {
            // The type BOUGHTGEM decides the field: the 40 coins go under "bought_gem".
            EXPECT_EQ(r.form.at("bought_gem"), "40");
            EXPECT_EQ(r.form.at("country"), "United States") << "no stored country";
        }
        if (r.path == "/api/track-level-agg") {
            EXPECT_EQ(r.headers.at("Accept"), "application/json");
            EXPECT_EQ(r.form.at("gameCode"), "Corvenna");
        }
    }
}

TEST_F(StatisticsPostsTest, ZeroChangesAndEndlessLevelsPostNothing) {
    const std::string prefix = testserver::GameServer::kPrefix;
    // A change of zero is dropped, while the zero balance posted at the end is kept, since a
    // balance of 0 is information.
    ByteBrewTracking::Instance()->TrackCoinChange("Shop", TYPE_ECONOMY::EARN, "x", 0);
    game::GameSetting::IsEndLess = true;
    ByteBrewTracking::GemEconomy(3, 5, TYPE_ECONOMY::EARN, "Shop");
    ByteBrewTracking::UserDropDatabase(3, 1, 0, 0);
    ByteBrewTracking::UserDropByteLevel(3, 1, 0);
    game::GameSetting::IsEndLess = false;
    // That something was not sent cannot be waited for, so the test waits for this later post and
    // then checks that the others are absent. Endless mode must be off by then or the marker would
    // be held back too.
    ByteBrewTracking::GemEconomy(3, 0, TYPE_ECONOMY::BALANCE, "");  // a marker sent last
    ASSERT_TRUE(StepUntil([&] { return server.Hits(prefix + "save-gems") > 0; }));
    EXPECT_EQ(server.Hits(prefix + "save-coins"), 0);
    EXPECT_EQ(server.Hits(prefix + "user_drop_save"), 0);
    EXPECT_EQ(server.Hits("/api/track-level-agg"), 0);
    for (const auto& r : server.Requests())
        if (r.path == prefix + "save-gems") {
            EXPECT_EQ(r.form.at("balance"), "0") << "a zero balance is posted";
        }
}

TEST_F(StatisticsPostsTest, ASilentStatisticsServerIsGivenUpAfterItsTimeOut) {
    EXPECT_EQ(ByteBrewTracking::LevelAggregateTimeout, 30.f);
    testserver::Reply slow = testserver::Said(200, std::string(64, 'x'), "application/json");
    // 64 bytes at one per second take about 64 s, far beyond the 0.3 s limit set below, so the
    // request ends early only if the client drops it.
    slow.chunkBytes = 1;
    slow.chunkDelayMs = 1000;  // a minute for the whole reply
    server.Serve("/api/track-level-agg", slow);
    ByteBrewTracking::LevelAggregateTimeout = 0.3f;
    ByteBrewTracking::UserDropByteLevel(3, 1, 0);
    // Proves that the post has started; otherwise a count of zero would satisfy the wait below at
    // once.
    ASSERT_EQ(engine::Http::RunningCount(), 1);
    EXPECT_TRUE(StepUntil([] { return engine::Http::RunningCount() == 0; })) << "given up, not waited out";
}

}  // namespace
