/*
 * Runs a player's client against a local game server and lets tests act on both sides of it. SetUp
 * builds the client's managers as game objects and waits for login; from then on a test drives the
 * client through the hub and warning helpers, and the server through posts, scripted replies and
 * recorded requests. Those request helpers share one server prefix, so a test passes bare endpoint
 * names such as team_join. Replies arrive only while frames are stepped, which is why the helpers
 * step until a condition holds. Connectivity and the chat address are process-wide settings, so
 * TearDown puts them back.
 */
#pragma once
// A player on the local game server, logged in from a fresh profile at level 30 with 500 gems, with
// the popup opener, the social cache and the chat connection (the chat relay only when a test starts
// it), and helpers to open the hub, post as another account and script an endpoint's reply.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/Reachability.h"
#include "engine/render/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialResouces.h"
#include "game/startup/APIConstants.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/server/NodePeer.h"

namespace teamtest {

class TeamWorld : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        engine::Screen::SetSize(1920, 1080);
        StartServer();
        engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        engine::GameObject::Create("I18nManager")->AddComponent<game::I18nManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        engine::GameObject::Create("SocialResouces")->AddComponent<game::SocialResouces>();
        engine::Reachability::SetOverride(true);
        opener = engine::GameObject::Create("UIController")->AddComponent<game::UIController>();
        cache = engine::GameObject::Create("SocialDataManager")->AddComponent<game::SocialDataManager>();
        chat = engine::GameObject::Create("GameSocketManager")->AddComponent<game::GameSocketManager>();
        // Created last, when the opener, cache and chat already exist. The wait that follows needs
        // two results, a finished login and team data in the cache.
        engine::GameObject::Create("APIServerManager")->AddComponent<game::APIServerManager>();
        // A failure here leaves SetUp at once and the test body is skipped, so tests can rely on
        // the values set below.
        ASSERT_TRUE(
            StepUntil([&] { return game::APIServerManager::Instance()->CheckLogin() && cache->teamData(); }));
        me = game::DataLoginUtils::SyncUserId();
        data->GetDataWorldmap(1).Level(30);
        Model().currency.CurrentGem(500);
    }
    void TearDown() override {
        engine::Reachability::SetOverride(std::nullopt);
        ServerWorld::TearDown();
        relay.Stop();
        // The address is static, so without this the next test would inherit the URL of a relay
        // that has stopped.
        game::APIConstants::API_SOCKET_URL.clear();
    }
    // The relay, for tests that follow the chat's topics; call before anything joins a team.
    void StartRelay() {
        // The relay is pointed at this fixture's server and given the token that server's social
        // part hands out, so the server must already be running. A fatal failure here ends only
        // this helper, not the calling test.
        ASSERT_TRUE(relay.Start("tools/chat/relay.js",
                                {"--rest", server->Url(testserver::GameServer::kPrefix)},
                                {{"CORVENNA_RELAY_TOKEN", gameServer->social().RelayToken()}}))
            << "node or tools/chat/node_modules missing (npm ci in tools/chat)";
        // Set before InitSocket so that the address is in place when the chat starts to connect.
        game::APIConstants::API_SOCKET_URL = relay.Url() + "/socket.io/";
        chat->InitSocket();
        ASSERT_TRUE(StepUntil([&] { return chat->IsConnected(); }));
    }
    static game::DataModel& Model() { return *game::DataManager::GetDataModel(); }
    int Gems() { return Model().currency.CurrentGem(); }
    // Gives null, with a failure recorded, if the hub never appears; otherwise it lets another 0.6
    // seconds pass before handing the hub over.
    game::SocialManager* OpenHub() {
        opener->InitSocial();
        EXPECT_TRUE(StepUntil([] { return game::SocialManager::Instance() != nullptr; }));
        Advance(0.6f);
        return game::SocialManager::Instance();
    }
    // An empty handle gives null instead of being followed, so a test can assert on the result.
    template <class T>
    T* Panel(const engine::Handle<engine::GameObject>& panel) {
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    // Turns an asynchronous request into a blocking one by stepping until the callback has run.
    // The response code is not looked at: a refusal comes back as an ordinary body.
    std::string Post(const std::string& endpoint, const engine::HttpFields& form) {
        std::string body;
        bool done = false;
        engine::Http::PostForm(server->Url(testserver::GameServer::kPrefix) + endpoint, form,
                               [&](const engine::HttpResponse& r) {
                                   body = r.body;
                                   done = true;
                               });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return body;
    }
    // Another account's team, founded on the server; returns its id.
    int FoundAs(int user, const std::string& name, int type = 0) {
        // The reply is dropped and the id is read from the server's own state, so a refused
        // creation shows only in the returned value.
        Post("team_create", {{"user_id", std::to_string(user)},
                             {"team_name", name},
                             {"team_avatar_id", "9"},
                             {"team_type", std::to_string(type)},
                             {"team_description", "a ward"},
                             {"require_star", "26"},
                             {"country", "United States"}});
        return gameServer->social().TeamOf(user);
    }
    void JoinAs(int user, int team) {
        Post("team_join",
             {{"user_id", std::to_string(user)}, {"team_id", std::to_string(team)}, {"confirmed", "1"}});
    }
    // Answers `endpoint` with this envelope until the test restores it.
    void Script(const std::string& endpoint, const std::string& status, const std::string& dataJson = "{}") {
        // The HTTP code stays 200, so only the envelope carries the failure. Both arguments are
        // pasted in unescaped, so dataJson must be valid JSON: status "0" with the default data
        // gives {"status":"0","msg":"","data":{}}.
        const std::string body = R"({"status":")" + status + R"(","msg":"","data":)" + dataJson + "}";
        server->Serve(std::string(testserver::GameServer::kPrefix) + endpoint,
                      testserver::Said(200, body, "application/json"));
    }
    int Hits(const std::string& endpoint) const {
        return server->Hits(std::string(testserver::GameServer::kPrefix) + endpoint);
    }
    // The form of the last request to `endpoint`.
    std::map<std::string, std::string> LastForm(const std::string& endpoint) const {
        std::map<std::string, std::string> form;
        // Later matches overwrite earlier ones, so the last in the list wins. With no match the
        // map is empty, just as for a request without fields.
        for (const auto& r : server->Requests())
            if (r.path == std::string(testserver::GameServer::kPrefix) + endpoint) form = r.form;
        return form;
    }
    // Null means no warning is showing, which a plain enum value could not express. The pointer
    // leads into the live controller, so read it before closing the warning.
    static game::WarningController::WARNING_TYPE* Warning() {
        game::WarningController* w = game::WarningController::Instance();
        return w && w->gameObject()->activeInHierarchy() ? &w->_warningType : nullptr;
    }
    static void CloseWarning() {
        if (game::WarningController* w = game::WarningController::Instance()) w->OnHide(true);
        Advance(0.1f);
    }

    testserver::NodePeer relay;
    // The fixture never deletes these components; use them only between SetUp and TearDown.
    game::UIController* opener = nullptr;
    game::SocialDataManager* cache = nullptr;
    game::GameSocketManager* chat = nullptr;
    int me = 0;
};

}  // namespace teamtest
