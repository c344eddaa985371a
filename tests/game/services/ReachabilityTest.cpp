// The reachability watcher against the local server: the verifier's states from the server's probe,
// and what each verified connection starts.
#include <gtest/gtest.h>

#include <thread>

#include "engine/net/Http.h"
#include "engine/social/Social.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/SocialPlatformManager.h"
#include "tests/game/services/DeviceServicesKit.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"

namespace game {
namespace {

using Status = engine::ReachabilityVerifier::Status;

class Reachability : public servicestest::DeviceServicesWorld {
protected:
    // The game server is built on the local server before Start, so it is in place when the first
    // request arrives.
    void SetUp() override {
        DeviceServicesWorld::SetUp();
        gameServer = std::make_unique<testserver::GameServer>(server);
        ASSERT_TRUE(server.Start());
    }
    // The addresses are static and outlive the fixture. They are cleared after the server stops,
    // or the next test would begin with the address of a stopped server.
    void TearDown() override {
        server.Stop();
        BundleLinks::SetServer("");
        APIServerManager::SERVER_API_BASE_URL.clear();
        APIServerManager::LiveServerUrl.clear();
        DeviceServicesWorld::TearDown();
    }
    // Steps frames (with real waits, so the server answers) until `done` holds.
    static bool StepUntil(const std::function<bool()>& done) {
        // The limit is 2000 frames: about 33 s of game time, and at least 4 s of real time for the
        // server's replies.
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            engine::World::Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last step may have been the one that fulfilled the condition, so it is checked once
        // more before giving up.
        return done();
    }
    testserver::LocalServer server;
    std::unique_ptr<testserver::GameServer> gameServer;
};

TEST_F(Reachability, TheVerifierTrustsOnlyTheExpectedBody) {
    auto* verifier = engine::GameObject::Create("Probe")->AddComponent<engine::ReachabilityVerifier>();
    // Status code and body both count: a 200 with the wrong text is a Mismatch, as when a Wi-Fi
    // portal answers in place of the server, while a 503 is an Error.
    const struct {
        const char* name;
        testserver::Reply reply;
        Status expected;
    } cases[] = {
        {"the server's text", testserver::Said(200, "corvenna-reachable"), Status::NetVerified},
        {"a portal's page", testserver::Said(200, "<html>Sign in to the Wi-Fi</html>"), Status::Mismatch},
        {"a failing server", testserver::Said(503, "down"), Status::Error}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve("/probe", c.reply);
        verifier->SetProbeUrl(server.Url("/probe"));
        // Setting an address drops the old result at once, before a frame runs. The wait below
        // therefore cannot be satisfied by the status the previous case left behind.
        EXPECT_EQ(verifier->status(), Status::PendingVerification);
        EXPECT_TRUE(StepUntil([&] { return verifier->status() == c.expected; }));
    }
    // A connection that gets no reply at all ends as Offline, unlike the 503 above, where a server
    // did answer.
    verifier->SetProbeUrl("http://127.0.0.1:1/reachability");
    EXPECT_TRUE(StepUntil([&] { return verifier->status() == Status::Offline; }));
    verifier->SetProbeUrl("");
    EXPECT_TRUE(StepUntil([&] { return verifier->status() == Status::Offline; })) << "no server: offline";
}

TEST_F(Reachability, EachVerifiedConnectionLogsInOrPushesAndStartsSupportOnce) {
    BundleLinks::SetServer(server.Url());
    // Both addresses must be set before the components are created, because the login and the
    // probe start from the frames that follow.
    APIServerManager::LiveServerUrl = server.Url(testserver::GameServer::kPrefix);
    auto* support = engine::GameObject::Create("AIHelpServiceManager")->AddComponent<AIHelpServiceManager>();
    auto* api = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    auto* watcher = engine::GameObject::Create("SkeletonIRVExample")->AddComponent<SkeletonIRVExample>();
    ASSERT_NE(watcher->verifier(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return watcher->isNetVerified() && api->CheckLogin(); }));
    EXPECT_TRUE(watcher->HasInternet());
    EXPECT_EQ(server.Hits("/apix/user_login_by_device_id"), 1)
        << "the start's login and the verified one are one";
    // The fixture's support records what the support service was asked to do; the local variable
    // of the same name is the game's component and hides it, hence this->.
    EXPECT_EQ(this->support->initCount, 1);
    // The test itself reports that the support service has finished starting. The number of user
    // updates is taken after that, so that the later comparison sees only what the reconnection
    // adds.
    this->support->callbacks.onInitialized();
    const std::size_t infos = this->support->users.size();

    // Moving the probe to an address that does not answer plays a lost connection, and moving it
    // back plays the return. The login server stays reachable throughout, so an unchanged hit
    // count really means that no second login was sent.
    watcher->verifier()->SetProbeUrl("http://127.0.0.1:1/reachability");
    ASSERT_TRUE(StepUntil([&] { return watcher->verifier()->status() == Status::Offline; }));
    watcher->verifier()->SetProbeUrl(server.Url(SkeletonIRVExample::kProbePath));
    ASSERT_TRUE(StepUntil([&] { return watcher->isNetVerified(); }));
    EXPECT_EQ(server.Hits("/apix/user_login_by_device_id"), 1) << "logged in already: the push instead";
    EXPECT_EQ(this->support->initCount, 1) << "started once per run";
    EXPECT_GT(this->support->users.size(), infos) << "the reconnection refreshes the player";
    EXPECT_TRUE(support->aiHelpInited());
}

// The desktop social network end to end: the sign-in panel, the graph's profile and business ids, and
// the server's social login with the game's own id.
TEST_F(Reachability, ASocialSignInOnThePanelLogsInWithTheGamesId) {
    BundleLinks::SetServer(server.Url());
    APIServerManager::LiveServerUrl = server.Url(testserver::GameServer::kPrefix);
    auto graph = std::make_unique<engine::LocalSocial>(server.Url(testserver::ServicesServer::kGraphPrefix));
    // Install takes over the ownership, so the plain pointer is taken first; it is used below to
    // work the panel.
    engine::LocalSocial* network = graph.get();
    engine::Social::Install(std::move(graph));
    engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
    auto* api = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    auto* watcher = engine::GameObject::Create("SkeletonIRVExample")->AddComponent<SkeletonIRVExample>();
    ASSERT_TRUE(StepUntil([&] { return watcher->isNetVerified() && api->CheckLogin(); }));

    api->LoginByFacebook();
    ASSERT_TRUE(network->panel().IsOpen());
    // Signing in without a name leaves the panel open with an error and sends nothing. The same
    // panel then accepts the name, which is why the login is expected exactly once.
    network->panel().Click("Panel/BtnSignIn");
    EXPECT_EQ(network->panel().TextOf("Panel/txtError"), "Enter the name of your account");
    network->panel().SetInputText("Panel/InputName", "Dana");
    network->panel().Click("Panel/BtnSignIn");
    ASSERT_TRUE(StepUntil([&] { return server.Hits("/apix/user_login_by_cloud_username") == 1; }));
    EXPECT_FALSE(network->panel().IsOpen());
    std::vector<testserver::Request> logins;
    // The server keeps all its requests, the probe and the device login included, so the social
    // logins are picked out by path.
    for (const testserver::Request& r : server.Requests())
        if (r.path == "/apix/user_login_by_cloud_username") logins.push_back(r);
    ASSERT_FALSE(logins.empty());
    // rfind with position 0 can match only at the start, so a result of 0 means that the user name
    // begins with "9".
    EXPECT_EQ(logins.back().form.at("username").rfind("9", 0), 0u)
        << "the id of this game among the business ids";
    EXPECT_EQ(logins.back().form.at("token"), network->CurrentAccessToken());
}

TEST_F(Reachability, WithoutAGraphServerASignInFailsAndTheSyncRunsOn) {
    engine::Social::Install(std::make_unique<engine::LocalSocial>(""));
    auto* holder = engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
    Frames(2);
    bool called = false;
    std::string why;
    // Both handlers write to local variables by reference. The failure is expected within the two
    // frames that follow, without the real waits of StepUntil, and it must reach the second
    // handler and not the first with false.
    holder->facebookManager()->OnSignIn([&](bool) { called = true; }, [&](const std::string& w) { why = w; });
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace game
