// The first scene's wait for the remote configuration, launched as the game launches, against the
// local server: which addresses and versions its keys replace, the time-out and a late handler, and the
// offline roads.
#include <gtest/gtest.h>

#include "engine/analytics/CustomEventService.h"
#include "engine/analytics/ScriptedCustomEvents.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "game/services/ByteBrewRemoteConfig.h"
#include "game/services/ByteBrewTracking.h"
#include "tests/game/startup/StartupTestKit.h"

namespace game::startuptest {
namespace {

const std::string kSuffix = "200";  // the test app version 2.0.0 without its dots
// A second version file with the same content as the usual one. Only the hit counts tell which of
// the two addresses the game used.
const std::string kOtherVersionPath = "/files/remote/hospital.json";

class RemoteConfigTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // These values are static and the remote keys overwrite them, so each launch has to begin
        // from the ordinary user with the test switched off.
        ByteBrewTracking::TypeUser = "Normal";
        GameSetting::AB_Test = "OFF";
        ServeVersionFile("{\"State\": \"OFF\"}");
        server->Serve(kOtherVersionPath, testserver::Said(200, "{\"State\": \"OFF\"}", "application/json"));
    }
    // The installed event service is dropped here, so the pointer that Scripted returned must not
    // be used afterwards.
    void TearDown() override {
        engine::CustomEvents::Reset();
        ByteBrewTracking::serviceStarted = true;
        ByteBrewTracking::TypeUser = "Normal";
        StartupTest::TearDown();
    }
    void ServeRemote(const std::string& json) {
        server->Serve("/RemoteConfig.json", testserver::Said(200, json, "application/json"));
    }
    // A first service that answers only when the test says so.
    engine::ScriptedCustomEvents* Scripted(bool ready) {
        // The pointer is taken before Install receives the ownership, so that the test can go on
        // steering the service.
        auto service = std::make_unique<engine::ScriptedCustomEvents>(ready);
        auto* raw = service.get();
        engine::CustomEvents::Install(std::move(service));
        return raw;
    }
};

TEST_F(RemoteConfigTest, OnlyStateAbTestOnLetsTheRemoteKeysApply) {
    struct Case {
        const char* name;
        std::string remote;
        bool otherVersionFile;
        std::string typeUser;
        std::string versionDB;
    };
    const Case cases[] = {
        {"OFF with a database address",
         R"({"StateABTest200":"OFF","DB_URL_200":"https://db.example/x.zip","FileConfig_200":"/files/remote/hospital.json"})",
         false, "Normal", ""},
        {"ON without a database address", R"({"StateABTest200":"ON","VersionDB200":"7"})", false, "Normal",
         "7"},
        {"ON with both addresses",
         R"({"StateABTest200":"ON","DB_URL_200":"https://db.example/x.zip","FileConfig_200":"{other}","VersionDB200":"8"})",
         true, "ABTest", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a launch of its own with fresh hit counts and static values. The pair
        // runs in this order because the framework has already called SetUp once and will call
        // TearDown after the last case.
        TearDown();
        SetUp();
        std::string remote = c.remote;
        // The server's address is known only at run time, so the seven characters of the mark are
        // replaced with it here.
        if (auto at = remote.find("{other}"); at != std::string::npos)
            remote.replace(at, 7, server->Url(kOtherVersionPath));
        ServeRemote(remote);
        Online();
        Launch();
        // A request for either version file ends the wait; the checks below then tell which one
        // was fetched.
        ASSERT_TRUE(
            StepUntil([this] { return server->Hits(kVersionPath) + server->Hits(kOtherVersionPath) > 0; }));
        EXPECT_LT(engine::Time::time(), 5.f) << "no wait for the time-out";
        EXPECT_EQ(server->Hits(kOtherVersionPath) > 0, c.otherVersionFile);
        EXPECT_EQ(ByteBrewTracking::TypeUser, c.typeUser);
        EXPECT_EQ(GameSetting::versionDB, c.versionDB);
        // Compares two truths: the database address is replaced exactly when the user became an
        // ABTest one. In the second case StateABTest is ON, yet without a database address the
        // type stays Normal although the version 7 is taken.
        EXPECT_EQ(DownloadHandle::Url_Database == "https://db.example/x.zip", c.typeUser == "ABTest");
    }
}

TEST_F(RemoteConfigTest, ALateHandlerStillReplacesTheDatabaseAddressAndVersion) {
    engine::ScriptedCustomEvents* service = Scripted(true);
    // The values are only laid ready here; the game hears of them when SendRemoteUpdate is called.
    service->SetRemoteValues({{"StateABTest" + kSuffix, "ON"},
                              {"DB_URL_" + kSuffix, server->Url("/late/Database.zip")},
                              {"VersionDB" + kSuffix, "9"}});
    Online();
    Launch();
    ASSERT_TRUE(StepUntil([this] { return server->Hits(kVersionPath) > 0; }, 1200));
    EXPECT_GE(engine::Time::time(), 10.f) << "the version file waited for the time-out";
    // Going a second past the time-out makes sure that the handler really comes late, after the
    // launch has moved on without it.
    ASSERT_TRUE(StepUntil([] { return engine::Time::time() >= 11.f; }));
    ASSERT_TRUE(service->SendRemoteUpdate());
    EXPECT_EQ(DownloadHandle::Url_Database, server->Url("/late/Database.zip"));
    EXPECT_EQ(GameSetting::versionDB, "9");
    EXPECT_EQ(server->Hits(kVersionPath), 1) << "its own start of the download does nothing more";
    // The time-out has already ended the wait, and the late answer must not report its end a
    // second time.
    EXPECT_EQ(service->Named("EndGetRemoteConfig").size(), 1u);
}

TEST_F(RemoteConfigTest, OfflineTheLocalVersionFileIsUsedAtOnce) {
    engine::ScriptedCustomEvents* service = Scripted(true);
    Launch();  // no server, no connection
    ASSERT_TRUE(ReachesMap());
    // The service is ready, so it is the missing connection alone that keeps the request from
    // being made.
    EXPECT_EQ(service->remoteRequests, 0);
    EXPECT_EQ(server->Hits(kVersionPath), 0);
}

TEST_F(RemoteConfigTest, GoingOfflineWhileWaitingForTheServiceSkipsTheRequest) {
    engine::ScriptedCustomEvents* service = Scripted(false);
    Online();
    Launch();
    // The wait has to be under way before the connection goes, otherwise this would only repeat
    // the offline launch.
    ASSERT_TRUE(StepUntil([] { return ByteBrewRemoteConfig::Instance() != nullptr; }));
    for (int i = 0; i < 30; ++i) Frame();
    // The connection is lost before the service becomes ready. In the other order the request
    // could already have gone out.
    engine::Reachability::SetOverride(false);
    service->SetReady(true);
    ASSERT_TRUE(ReachesMap());
    EXPECT_EQ(service->remoteRequests, 0);
    EXPECT_EQ(server->Hits(kVersionPath), 0);
    // Staying below 10 s shows that the lost connection ended the wait, not the time-out.
    EXPECT_LT(engine::Time::time(), 10.f);
}

}  // namespace
}  // namespace game::startuptest
