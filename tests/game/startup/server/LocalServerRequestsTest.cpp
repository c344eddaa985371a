// Every request kind goes out through the REST client to the local game server and comes back as the
// reply kind of its endpoint; transport failures reach the failure callback with their status.
#include <gtest/gtest.h>

#include <optional>

#include "game/startup/APIAccountRequests.h"
#include "game/startup/APIGetDataUser.h"
#include "game/startup/APILogin.h"
#include "game/startup/APIPushData.h"
#include "game/startup/APIReplyKinds.h"
#include "game/startup/APIRequests.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

// How one request ended. A reply fills kind and status, a failure fills failCode and failText, and
// done is set in both cases.
struct Outcome {
    std::string kind;
    std::string status;
    // -1 means the failure callback never ran. 0 would not do as the start value, because it is
    // the code reported when no connection could be made.
    std::int64_t failCode = -1;
    std::string failText;
    bool done = false;
};

// Starts the local server before creating the client, so the client has an address from its first
// frame. Send and Login turn the callback interface into plain calls by stepping the world until
// an answer is in.
class LocalServerRequests : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        StartServer();
        client = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    }

    Outcome Send(std::unique_ptr<APIBase> request) {
        // The outcome is shared with both callbacks, not captured by reference: if the wait times
        // out, a late reply still writes to live memory after this method has returned.
        auto outcome = std::make_shared<Outcome>();
        client->SendPostAPI(
            std::move(request),
            [outcome](APIResultBase& r) {
                outcome->kind = r.TypeName();
                outcome->status = r.status;
                outcome->done = true;
            },
            [outcome](std::int64_t code, const std::string& text) {
                outcome->failCode = code;
                outcome->failText = text;
                outcome->done = true;
            });
        // On a timeout the test is marked as failed, but the call still returns an untouched
        // outcome with an empty kind and failCode -1.
        EXPECT_TRUE(StepUntil([&] { return outcome->done; }));
        return *outcome;
    }

    // A device login that makes the account the other requests act on.
    int Login() {
        // 0 stands for "no answer yet". A failed login, or a reply of another kind, leaves it at 0
        // and shows up as a timeout below.
        auto outcome = std::make_shared<int>(0);
        client->SendPostAPI(
            APIBase::New<APILoginByDevice>(),
            [outcome](APIResultBase& r) {
                if (auto* login = dynamic_cast<APILoginResult*>(&r)) *outcome = login->userId;
            },
            nullptr);
        EXPECT_TRUE(StepUntil([&] { return *outcome != 0; }));
        // Requests are made in the name of the stored user id, so it has to be set before the test
        // builds any.
        DataLoginUtils::SyncUserId(*outcome);
        DataLoginUtils::SyncLoginType(0);
        return *outcome;
    }

    APIServerManager* client = nullptr;
};

TEST_F(LocalServerRequests, EachKindReachesItsEndpointAndComesBackAsItsReplyKind) {
    Login();
    struct Case {
        // A factory and not a finished request: each one is built inside the loop, after the
        // login, and a unique_ptr could not be copied out of the initializer list anyway.
        std::function<std::unique_ptr<APIBase>()> make;
        const char* kind;
    };
    // Pairs each request with the reply type it must be parsed into; several endpoints share the
    // general APIResultBase. The account deletion stands last because it removes the account that
    // the other requests act on.
    const std::vector<Case> cases = {
        {[] { return APIBase::New<APIPushData>("{}", 1); }, "APIPushDataResult"},
        {[] { return APIBase::New<APIChangeProfile>(); }, "APIChangeProfileResult"},
        {[] { return APIBase::New<APIUserChangeProfile>(); }, "APIChangeProfileResult"},
        {[] { return APIBase::New<APIGetDataUser>(); }, "APIGetDataUserResult"},
        {[] { return APIBase::New<APIForceAvarID>(); }, "APIResultBase"},
        {[] { return APIBase::New<APIUserGetAllFriends>(); }, "APIResultBase"},
        {[] { return APIBase::New<APIFriendFaceBookAdd>(); }, "APIResultBase"},
        {[] { return APIBase::New<APITeamInfoGetList>("[]"); }, "APIResultBase"},
        {[] { return APIBase::New<APITeamMe>(); }, "APITeamMeResult"},
        {[] { return APIBase::New<APITeamKick>(); }, "APITeamLeaveResult"},
        {[] { return APIBase::New<APIGetListEmail>(); }, "APIGetListEmailResult"},
        {[] { return APIBase::New<APIHasEmail>(); }, "APIHasMailResult"},
        {[] { return APIBase::New<APIPlayersTopGlobal>(); }, "APIPlayersTopGlobalResult"},
        {[] { return APIBase::New<APIEventRacingGetCurrent>(); }, "APIEventRacingGetCurrentResult"},
        {[] { return APIBase::New<APIPushScoreEmergencyRush>(); }, "APIPushScoreEmergencyRushReulft"},
        {[] { return APIBase::New<APIEventEndless>(); }, "APIGetDataEventEndless"},
        {[] { return APIBase::New<APIEventPharmaInfo>(); }, "APIResultBase"},
        {[] { return APIBase::New<APIFashionWeek>(); }, "APIGetFashionWeekResult"},
        {[] { return APIBase::New<APIGetSeasonPass>(); }, "APIGetSeasonPassResult"},
        {[] { return APIBase::New<APITeamRequestAccept>(); }, "APIResultBase"},
        {[] { return APIBase::New<APIUserDeleteData>(); }, "APIResultBase"},
    };
    for (const Case& c : cases) {
        auto request = c.make();
        // Protocol and form are copied now because the request is moved away by Send, and both are
        // needed for the checks after it.
        const std::string protocol = request->_protocol();
        const APIBase::Form form = request->GetPostData();
        const Outcome outcome = Send(std::move(request));
        EXPECT_EQ(outcome.kind, c.kind) << protocol;
        // The team endpoints check what they are asked: removing from, or answering for, a team that
        // does not exist is refused; so is a rush push that names no event.
        const bool refused = protocol == "team_leave" || protocol == "team_request_accept" ||
                             protocol == "event_emergency_add_multi";
        // A refusal still arrives through the result callback with the right reply kind; only the
        // status differs.
        EXPECT_EQ(outcome.status, refused ? "1" : "0") << protocol;
        // The manager's own login, schedule and push requests may come in between: find this one.
        testserver::Request seen;
        // Matches on path and form together and keeps the last hit. If nothing matches, the path
        // stays empty and the first check below fails.
        for (const auto& r : server->Requests())
            if (r.path == std::string("/apix/") + protocol && r.fields == form) seen = r;
        EXPECT_EQ(seen.path, std::string("/apix/") + protocol) << "no request carried the form it was given";
        // at() would throw on a missing header, so its presence is tested first and an absent one
        // compares as empty text.
        EXPECT_EQ(seen.headers.count("Accept") ? seen.headers.at("Accept") : "", "application/json")
            << protocol;
    }
}

TEST_F(LocalServerRequests, TheProfileGoesUpAndComesBackInTheLookup) {
    const int id = Login();
    auto change = APIBase::New<APIChangeProfile>();
    change->AddField("new_profile", R"({"avatar_id":3,"fullname":"Ann","avatar_frame":2,"avatar_url":""})");
    EXPECT_EQ(Send(std::move(change)).status, "0");
    std::optional<std::string> data;
    auto lookup = APIBase::New<APIGetDataUser>();
    // 999 belongs to no account. The reply must leave it out and hold a single entry, for the id
    // that logged in.
    lookup->AddField("user_ids", APIGetDataUser::ConvertListIDToJson({id, 999}));
    client->SendPostAPI(
        std::move(lookup), [&](APIResultBase& r) { data = r.data; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return data.has_value(); }));
    // The profile is compared as text, so the fields must come back in the order and form in which
    // they were sent.
    EXPECT_EQ(*data, "{\"" + std::to_string(id) +
                         R"(":{"avatar_id":3,"fullname":"Ann","avatar_frame":2,"avatar_url":""}})");
}

// No login is made through the helper, so id 5 is unknown to the server. The refusal is a normal
// reply with status "1", and the failure callback stays out of it.
TEST_F(LocalServerRequests, ARequestOfAnUnknownUserIsRefusedNotFailed) {
    DataLoginUtils::SyncUserId(5);
    const Outcome outcome = Send(APIBase::New<APIPushData>("{}", 0));
    EXPECT_EQ(outcome.kind, "APIPushDataResult");
    EXPECT_EQ(outcome.status, "1");
}

// Four replies, four outcomes. HTTP 500 fails with 500, and an empty body fails with 200 and no
// text. A body that is not JSON still gives the endpoint's reply kind, but with an empty status.
// With no server listening, the code is 0 and a message is given.
TEST_F(LocalServerRequests, TransportFailuresCarryTheirStatus) {
    server->Serve("/apix/team_me", testserver::Said(500, "busy"));
    Outcome outcome = Send(APIBase::New<APITeamMe>());
    EXPECT_EQ(outcome.failCode, 500);
    server->Serve("/apix/team_me", testserver::Said(200, ""));
    outcome = Send(APIBase::New<APITeamMe>());
    EXPECT_EQ(outcome.failCode, 200);
    EXPECT_EQ(outcome.failText, "");
    server->Serve("/apix/team_me", testserver::Said(200, "<html>"));
    outcome = Send(APIBase::New<APITeamMe>());
    EXPECT_EQ(outcome.kind, "APITeamMeResult");
    EXPECT_EQ(outcome.status, "");
    // The port is read before the server stops, so the address below is one that was valid a
    // moment ago and where nobody answers now.
    const int port = server->port();
    server->Stop();
    // Both addresses are replaced, so the request goes to the stopped server whichever of them the
    // client uses.
    APIServerManager::SERVER_API_BASE_URL = APIServerManager::LiveServerUrl =
        "http://127.0.0.1:" + std::to_string(port) + "/apix/";
    outcome = Send(APIBase::New<APITeamMe>());
    EXPECT_EQ(outcome.failCode, 0);
    EXPECT_FALSE(outcome.failText.empty());
}

TEST_F(LocalServerRequests, RepliesReachTheirOwnCallbacksWhateverTheOrder) {
    testserver::Reply slow =
        testserver::Said(200, R"({"status":"0","data":{},"msg":"slow"})", "application/json");
    // The body is 37 bytes long, so 8 bytes at a time make five chunks. With 300 ms of delay to a
    // chunk, this reply ends well after the other one, though its request went out first.
    slow.chunkDelayMs = 300;
    slow.chunkBytes = 8;
    server->Serve("/apix/team_me", slow);
    server->Serve("/apix/team_offer_join", testserver::Said(200, R"({"status":"0","data":{},"msg":"fast"})"));
    std::vector<std::string> order;
    client->SendPostAPI(
        APIBase::New<APITeamMe>(), [&](APIResultBase& r) { order.push_back("me:" + r.msg); }, nullptr);
    client->SendPostAPI(
        APIBase::New<APITeamOfferJoin>(), [&](APIResultBase& r) { order.push_back("offer:" + r.msg); },
        nullptr);
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    // The order shows that the fast reply did not wait for the slow one, and the texts show that
    // neither reply reached the other's callback.
    EXPECT_EQ(order, (std::vector<std::string>{"offer:fast", "me:slow"}));
}

TEST_F(LocalServerRequests, NoCallbackRunsOnceTheHostIsGone) {
    // The handler sleeps 200 ms, so the request is still open when its host object is destroyed
    // below.
    server->Serve("/apix/team_me", [](const testserver::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return testserver::Said(200, R"({"status":"0","data":{}})");
    });
    bool called = false;
    client->SendPostAPI(
        APIBase::New<APITeamMe>(), [&](APIResultBase&) { called = true; },
        [&](std::int64_t, const std::string&) { called = true; });
    engine::Destroy(client->gameObject());
    // 100 rounds of at least 5 ms make half a second, well beyond the handler's 200 ms. A callback
    // that was going to run would have done so by then.
    for (int i = 0; i < 100; ++i) {
        engine::World::Step(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(called);
}

TEST_F(LocalServerRequests, AnEmptyProtocolPostsToTheBaseUrl) {
    bool done = false;
    // This overload takes the protocol and the fields directly. Either callback ends the wait,
    // because only the address that was hit matters here, not the reply.
    client->SendPostAPI(
        "", {{"a", "1"}}, [&](APIResultBase&) { done = true; },
        [&](std::int64_t, const std::string&) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(server->Hits("/apix/"), 1);
}

}  // namespace
}  // namespace game
