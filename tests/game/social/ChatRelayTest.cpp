// The chat along the road the game takes, against the local REST server and the real chat relay on
// loopback: a login fetches the team and opens the connection, the handshake is accepted, the topic
// joined; a second player (a plain Socket.IO client) shares the team.
#include <gtest/gtest.h>

#include "engine/net/SocketIO.h"
#include "game/core/EventManager.h"
#include "game/social/GameSocketManager.h"
#include "game/social/MailReplies.h"
#include "game/social/SocialDataManager.h"
#include "game/startup/APIConstants.h"
#include "game/startup/APIRequests.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/server/NodePeer.h"

namespace game {
namespace {

using engine::OrderedJson;

// The game's own client and chat manager play the first player; `other` plays the second straight
// over Socket.IO and HTTP, without the game's classes. SetUp ends with the first player logged in
// and connected but in no team, so a test calls FoundTeam() and then SecondPlayer(), which needs
// the team's id.
class ChatRelayTest : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        StartServer();
        // The relay is handed the REST address and the token of the running game server, so the
        // server has to be started first.
        ASSERT_TRUE(relay.Start("tools/chat/relay.js",
                                {"--rest", server->Url(testserver::GameServer::kPrefix)},
                                {{"CORVENNA_RELAY_TOKEN", gameServer->social().RelayToken()}}))
            << "node or tools/chat/node_modules missing (npm ci in tools/chat)";
        // Must be in place before the login, which is what opens the chat connection.
        APIConstants::API_SOCKET_URL = relay.Url() + "/socket.io/";
        cache = engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        chat = engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
        // Subscribed before the client is created, so nothing raised during the login is missed.
        EventManager::onNewMsgRecieveEvent.Subscribe(onNew);
        EventManager::onAcceptItemResultEvent.Subscribe(onAccept);
        // Creating this component starts the login by itself; nothing else in SetUp asks for it.
        // That is why the cache and the chat manager already exist by now.
        client = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        ASSERT_TRUE(StepUntil([&] { return chat->IsConnected() && cache->teamData(); }));
        // The id is given out by the server, so it is known only after the login has gone through.
        me = DataLoginUtils::SyncUserId();
        ASSERT_GT(me, 0);
    }
    void TearDown() override {
        EventManager::onNewMsgRecieveEvent.Unsubscribe(onNew);
        EventManager::onAcceptItemResultEvent.Unsubscribe(onAccept);
        // The second player's handlers write into this fixture, so that client is destroyed first.
        // The relay stops last, after the game's world has been taken down.
        other.reset();
        ServerWorld::TearDown();
        relay.Stop();
        APIConstants::API_SOCKET_URL.clear();
    }
    // Sends a request of the game's and waits for its reply.
    std::unique_ptr<APIResultBase> Send(std::unique_ptr<APIBase> request) {
        std::string body;
        bool done = false;
        client->SendPostAPI(
            std::move(request),
            [&](APIResultBase& r) {
                // Only the status is carried over; the other fields of the returned result keep
                // their defaults. A request that fails leaves it empty, which a comparison with
                // "0" then reports.
                body = r.status;
                done = true;
            },
            [&](std::int64_t, const std::string&) { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        auto result = std::make_unique<APIResultBase>();
        result->status = body;
        return result;
    }
    // The player founds a team, as the team creation screen does, and the cache learns it.
    void FoundTeam() {
        auto create = APIBase::New<APICreateTeam>();
        for (const auto& [key, value] :
             std::vector<std::pair<std::string, std::string>>{{"team_name", "Ward Nine"},
                                                              {"team_avatar_id", "2"},
                                                              {"team_avatar_url", ""},
                                                              {"team_type", "0"},
                                                              {"team_description", "hi"},
                                                              {"require_star", "0"},
                                                              {"country", "United States"}})
            create->AddField(key, value);
        ASSERT_EQ(Send(std::move(create))->status, "0");
        bool loaded = false;
        SocialDataManager::LoadTeamDatas([&] { loaded = true; }, true);
        // The creation only changes the server. The cache knows of the team once this load has
        // come back, and `team` is read from there.
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
        ASSERT_TRUE(cache->IsJoinTeam());
        team = cache->teamData()->id;
        // A notice the relay sends before it has the player in the team's topic would never reach them.
        ASSERT_TRUE(StepUntil([&] { return chat->JoinedTopic() == team; }));
    }
    // A second player on a device of their own joins the team and its chat.
    void SecondPlayer(const std::string& device = "device-b") {
        // The account is put straight into the server, with no login of its own, and the device
        // name is what the handshake below proves it with.
        otherId = gameServer->AddAccount(device, "");
        bool joined = false;
        engine::Http::PostForm(
            server->Url(testserver::GameServer::kPrefix) + "team_join",
            {{"user_id", std::to_string(otherId)}, {"team_id", std::to_string(team)}, {"confirmed", "1"}},
            [&](const engine::HttpResponse&) { joined = true; });
        // Any reply ends this wait, even a refusal. What proves that the join worked is the notice
        // waited for at the end of this method.
        ASSERT_TRUE(StepUntil([&] { return joined; }));
        // The handlers are added after construction but before the world is stepped again, so the
        // connect event finds them in place.
        other = std::make_unique<engine::SocketIOClient>(relay.Url() + "/socket.io/");
        for (const char* event : {"user_connect_socket_result", "team_join_topic_result",
                                  "team_chat_send_message_result", "team_has_request_change_result",
                                  "team_accept_request_heart_result", "team_send_request_heart_result"})
            other->On(event, [this, name = std::string(event)](const OrderedJson& args) {
                // The name is copied into each handler because the loop variable is gone by the
                // time a result arrives.
                otherGot.emplace_back(name, args[0]);
            });
        other->On("connect", [this, device](const OrderedJson&) {
            OrderedJson hello = {
                {"login_type", 0}, {"username", device}, {"user_id", otherId}, {"device_id", device}};
            other->Emit("user_connect_socket", OrderedJson::array({hello.dump()}));
        });
        // The topic is asked for only after the handshake has been answered, since the relay has
        // to know which account is asking.
        ASSERT_TRUE(StepUntil([&] { return Got("user_connect_socket_result") == 1; }));
        OtherEmits("team_join_topic", {{"team_id", team}});
        ASSERT_TRUE(StepUntil([&] { return Got("team_join_topic_result") == 1; }));
        // The team's notice of the new member reaches the player first.
        ASSERT_TRUE(StepUntil([&] {
            // Type 6 is the notice of a member who joined. Waiting for it here keeps it from
            // turning up in the middle of a test that looks at `received`.
            for (const auto& m : received)
                if (m->request_type == 6 && m->user_id == otherId) return true;
            return false;
        }));
    }
    void OtherEmits(const std::string& event, const OrderedJson& payload) {
        // The payload goes out as JSON text in a list of one, the same form the game's own emits
        // have.
        other->Emit(event, OrderedJson::array({payload.dump()}));
    }
    // The messages received with this text.
    std::vector<std::shared_ptr<MessageData>> Said(const std::string& text) const {
        std::vector<std::shared_ptr<MessageData>> out;
        for (const auto& m : received)
            if (m->msg == text) out.push_back(m);
        return out;
    }
    int Got(const std::string& event) const {
        int n = 0;
        for (const auto& [name, arg] : otherGot) n += name == event;
        return n;
    }
    // The newest argument of that event, or a null value when there was none, so wait with Got()
    // before indexing into it. The reference points into `otherGot` and may dangle once another
    // result is recorded: use it before the world is stepped again.
    const OrderedJson& Last(const std::string& event) const {
        for (auto it = otherGot.rbegin(); it != otherGot.rend(); ++it)
            if (it->first == event) return it->second;
        static const OrderedJson none;
        return none;
    }

    testserver::NodePeer relay;
    SocialDataManager* cache = nullptr;
    GameSocketManager* chat = nullptr;
    APIServerManager* client = nullptr;
    // All 0 until set: `me` by SetUp, `team` by FoundTeam() and `otherId` by SecondPlayer().
    int me = 0, team = 0, otherId = 0;
    std::unique_ptr<engine::SocketIOClient> other;
    std::vector<std::pair<std::string, OrderedJson>> otherGot;
    std::vector<std::shared_ptr<MessageData>> received, accepted;
    EventManager::OnNewMsgRecieveEvent onNew{
        [this](std::shared_ptr<MessageData> m) { received.push_back(m); }};
    EventManager::OnAcceptItemResultEvent onAccept{
        [this](std::shared_ptr<MessageData> m) { accepted.push_back(m); }};
};

TEST_F(ChatRelayTest, OnePlayerSendsAndBothReadIt) {
    FoundTeam();
    SecondPlayer();
    // Drops what the joining left among the new messages, so that the count of 1 at the end can
    // only be the second player's "hi".
    SocialDataManager::ResetChatNewMessage();
    // The second player may have had results of this event already, so the wait below looks for
    // growth and not for a fixed number.
    const int before = Got("team_chat_send_message_result");
    chat->SendChatMsg("hello team");
    ASSERT_TRUE(StepUntil(
        [&] { return Said("hello team").size() == 1 && Got("team_chat_send_message_result") > before; }));
    EXPECT_EQ(Said("hello team")[0]->user_id, me);
    const OrderedJson& theirs = Last("team_chat_send_message_result");
    EXPECT_EQ(theirs["status"], 0);
    EXPECT_EQ(theirs["data"]["msg"], "hello team");
    EXPECT_EQ(theirs["data"]["user_id"], me) << "the sender is the account the handshake proved";
    // The player's own message reaches the list by way of the relay like anyone else's, yet it is
    // kept out of the new ones.
    EXPECT_EQ(cache->listCurrentChatMessage.back()->msg, "hello team");
    EXPECT_TRUE(cache->listChatNewMessage.empty()) << "the player's own message is not new";

    // The payload claims the first player's id and another name. The relay must put in the account
    // from the sender's handshake instead.
    OtherEmits(
        "team_chat_send_message",
        {{"team_id", team}, {"request_type", -1}, {"user_id", me}, {"fullname", "Forged"}, {"msg", "hi"}});
    ASSERT_TRUE(StepUntil([&] { return Said("hi").size() == 1; }));
    EXPECT_EQ(Said("hi")[0]->user_id, otherId) << "a claimed sender id is ignored";
    EXPECT_NE(Said("hi")[0]->fullname, "Forged");
    EXPECT_EQ(cache->listChatNewMessage.size(), 1u);
    EXPECT_TRUE(SocialDataManager::HasNewMessage());
}

TEST_F(ChatRelayTest, TheRelayRefusesWhatAClientMayNotDo) {
    FoundTeam();
    SecondPlayer();
    // A notice type, a team the sender is not in, and an answer to a request that does not exist.
    OtherEmits("team_chat_send_message",
               {{"team_id", team}, {"request_type", 2}, {"msg", "I am the server"}});
    // The next id up stands for a team the second player has not joined.
    OtherEmits("team_chat_send_message", {{"team_id", team + 1}, {"request_type", -1}, {"msg", "elsewhere"}});
    OtherEmits("team_accept_request_heart", {{"team_id", team}, {"request_id", 999}});
    // Both chat messages have to be answered before the status is read, since Last() shows only
    // the newer answer.
    ASSERT_TRUE(StepUntil([&] {
        return Got("team_chat_send_message_result") >= 2 && Got("team_accept_request_heart_result") == 1;
    }));
    EXPECT_EQ(Last("team_chat_send_message_result")["status"], 1);
    EXPECT_EQ(Last("team_accept_request_heart_result")["status"], 1);
    // The refusal repeats the request id, so the helper's client can tell which answer failed.
    EXPECT_EQ(Last("team_accept_request_heart_result")["data"]["request_id"], 999)
        << "named, to give coins back";
    // Absence cannot be waited for, so 20 more steps give a message that was wrongly passed on
    // time to arrive.
    for (int i = 0; i < 20; ++i) engine::World::Step(1.f / 60);
    EXPECT_TRUE(Said("I am the server").empty());
    EXPECT_TRUE(Said("elsewhere").empty());

    // A handshake naming an account from another device is refused.
    engine::SocketIOClient impostor(relay.Url() + "/socket.io/");
    std::optional<OrderedJson> answer;
    // The id belongs to the first player, but the device does not. The relay has to answer with a
    // failure, not merely stay silent, or the wait below would run out.
    impostor.On("connect", [&](const OrderedJson&) {
        OrderedJson hello = {{"login_type", 0},
                             {"username", "not-my-device"},
                             {"user_id", me},
                             {"device_id", "not-my-device"}};
        impostor.Emit("user_connect_socket", OrderedJson::array({hello.dump()}));
    });
    impostor.On("user_connect_socket_result", [&](const OrderedJson& args) { answer = args[0]; });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ((*answer)["status"], 1);
}

TEST_F(ChatRelayTest, AHelpAnswerCountsOncePerHelperAndMailsAGift) {
    FoundTeam();
    SecondPlayer();
    // The second player asks and the first one helps, so that the helper's side runs through the
    // game's own chat manager.
    OtherEmits("team_send_request_heart", {{"team_id", team}});
    std::shared_ptr<MessageData> request;
    ASSERT_TRUE(StepUntil([&] {
        // Type 0 is a request for hearts. `received` also holds the notice from the joining, so
        // the type is checked, not the position.
        for (const auto& m : received)
            if (m->request_type == 0) request = m;
        return request != nullptr;
    }));
    EXPECT_EQ(request->request_type, 0);
    EXPECT_EQ(request->user_id, otherId);
    EXPECT_FALSE(request->IsExpiredMsg());
    EXPECT_EQ(cache->listCurrentChatMessage.back()->request_id, request->request_id);

    chat->AcceptRequestHeart(request->request_id);
    ASSERT_TRUE(StepUntil([&] { return accepted.size() == 1; }));
    EXPECT_EQ(accepted[0]->msg_error, 0);
    EXPECT_EQ(accepted[0]->accepted_number, 1);
    EXPECT_EQ(accepted[0]->ParseAcceptedUsers(), std::vector<std::string>{std::to_string(me)});
    // The refused answer still raises the event, because the relay sends the message along with
    // the failure. `accepted` therefore grows to 2, and msg_error tells the two apart.
    chat->AcceptRequestHeart(request->request_id);
    ASSERT_TRUE(StepUntil([&] { return accepted.size() == 2; }));
    EXPECT_EQ(accepted[1]->msg_error, 1) << "a second answer from the same helper fails";
    OtherEmits("team_accept_request_heart", {{"team_id", team}, {"request_id", request->request_id}});
    ASSERT_TRUE(StepUntil([&] { return Got("team_accept_request_heart_result") == 1; }));
    EXPECT_EQ(Last("team_accept_request_heart_result")["status"], 1) << "never one's own request";

    // A second ask inside the wait is refused.
    OtherEmits("team_send_request_heart", {{"team_id", team}});
    // The first result answered the ask that went through, so the refusal is the second.
    ASSERT_TRUE(StepUntil([&] { return Got("team_send_request_heart_result") == 2; }));
    EXPECT_EQ(Last("team_send_request_heart_result")["status"], 1);

    // The asking player finds the gift in the mailbox, sent by "Social".
    std::vector<EmailData> mails;
    bool done = false;
    // Fetched directly for the second account, because the game's client is logged in as the first
    // player.
    engine::Http::PostForm(server->Url(testserver::GameServer::kPrefix) + "email_user_get",
                           {{"user_id", std::to_string(otherId)}, {"username", ""}, {"login_type", "0"}},
                           [&](const engine::HttpResponse& r) {
                               auto reply = APIResultBase::_Parse(r.body, "email_user_get");
                               // The cast is to a reference, so a reply parsed into some other
                               // type throws instead of reading as an empty mailbox.
                               mails = dynamic_cast<APIGetListEmailResult&>(*reply).datas;
                               done = true;
                           });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // Three answers were tried but only one counted, so there is one gift, placed after the
    // welcome mail.
    ASSERT_EQ(mails.size(), 2u) << "the welcome gift and the team's";
    EXPECT_EQ(mails[1].sent_by, "Social");
    auto gift = mails[1].ParseRewards();
    ASSERT_TRUE(gift);
    EXPECT_EQ((*gift)[0].type, 3);
}

TEST_F(ChatRelayTest, LeavingTheTeamLeavesItsTopic) {
    FoundTeam();
    SecondPlayer();
    auto leave = APIBase::New<APITeamLeave>();
    leave->AddField("team_id", team);
    leave->AddField("confirmed", 1);
    ASSERT_EQ(Send(std::move(leave))->status, "0");
    bool loaded = false;
    // Leaving, like founding, changes only the server. This load tells the cache, and with it the
    // chat, that the team is gone.
    SocialDataManager::LoadTeamDatas([&] { loaded = true; }, true);
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    EXPECT_FALSE(cache->IsJoinTeam());
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
    // The team hears that the player left; the player hears it too, once.
    ASSERT_TRUE(StepUntil([&] {
        // Type 7 is the notice of a member who left. It must still reach the player who is
        // leaving, so it is awaited before the silence is tested.
        for (const auto& m : received)
            if (m->request_type == 7 && m->user_id == me) return true;
        return false;
    }));
    // The second player's chat no longer reaches this device.
    const std::size_t before = received.size();
    OtherEmits("team_chat_send_message", {{"team_id", team}, {"request_type", -1}, {"msg", "still there?"}});
    // The sender's own copy shows that the relay has handled the message. Without that, finding
    // nothing on this device could just mean it was still on its way.
    ASSERT_TRUE(StepUntil([&] {
        return Got("team_chat_send_message_result") >= 1 &&
               Last("team_chat_send_message_result")["data"]["msg"] == "still there?";
    }));
    for (int i = 0; i < 20; ++i) engine::World::Step(1.f / 60);
    for (std::size_t i = before; i < received.size(); ++i) EXPECT_NE(received[i]->msg, "still there?");
}

}  // namespace
}  // namespace game
