// The chat connection's protocol, byte for byte, over a scripted link in place of the WebSocket: the
// handshake and what an accepted one subscribes, the topic rule, the payloads sent and the handling
// of each result the server can send.
#include <gtest/gtest.h>

#include <deque>

#include "engine/io/Device.h"
#include "game/core/EventManager.h"
#include "game/social/GameSocketManager.h"
#include "game/social/GameSocketResults.h"
#include "game/social/SocialDataManager.h"
#include "game/startup/APIConstants.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

using engine::OrderedJson;

// A link that opens at once and records what the client sends; the test speaks for the server.
class ScriptedLink final : public engine::SocketTransport {
public:
    // The open callback and the first packet both run inside the constructor, before the factory
    // has returned the link to the client. `current` is set first, so a test can already reach the
    // link from then on. The leading 0 marks the Engine.IO open packet, whose JSON gives the
    // session id and ping times.
    explicit ScriptedLink(engine::SocketTransportHandlers h) : handlers(std::move(h)) {
        current = this;
        ++created;
        handlers.opened();
        handlers.text(
            R"(0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    }
    ~ScriptedLink() override {
        // Only the link that is still current clears the pointer. On a reconnection a newer link
        // may already have taken its place, and an older one destroyed later must not wipe it.
        if (current == this) current = nullptr;
    }
    void Send(std::string text) override {
        // "40" asks to join the default Socket.IO namespace, and the client counts as connected
        // only once it has the matching "40" with a sid. The answer is given before the text is
        // recorded, so whatever the client sends from inside that callback lands in `sent` ahead
        // of the "40" itself.
        if (text == "40") handlers.text(R"(40{"sid":"n"})");
        sent.push_back(std::move(text));
    }
    void Close() override {}
    // The server sends event `name` with one argument.
    void Push(const std::string& name, const std::string& argumentJson) {
        // 4 is an Engine.IO message and 2 a Socket.IO event, so Push("a", "{}") delivers
        // 42["a",{}]. The argument is pasted in unquoted and must be valid JSON text.
        handlers.text("42[\"" + name + "\"," + argumentJson + "]");
    }
    // The emits sent as [event, "<payload>"], in order, as "event <payload>".
    std::vector<std::string> Emits() const {
        std::vector<std::string> out;
        for (const auto& s : sent) {
            // Anything that is not an event is passed over, such as the "40" of the namespace.
            if (s.rfind("42", 0) != 0) continue;
            const auto list = engine::ParseOrderedJson(s.substr(2));
            // Both elements are read as strings, so a payload sent as a bare JSON object instead
            // of as text would throw here and fail the test.
            out.push_back((*list)[0].get<std::string>() + " " + (*list)[1].get<std::string>());
        }
        return out;
    }
    // Reports the end as if the far side had gone. It destroys nothing itself: the link stays
    // `current` until the client lets go of it or opens another.
    void Drop() { handlers.ended("dropped"); }

    engine::SocketTransportHandlers handlers;
    std::vector<std::string> sent;
    // The live link that was made last, or null when there is none. It is static because the
    // client owns the links and the tests have no other way to them.
    static inline ScriptedLink* current = nullptr;
    // Counts links over the whole test process and is not reset between tests, so compare it with
    // a value saved earlier, not with a fixed number.
    static inline int created = 0;
};

// In these tests a join status of 0 is a member. The topic rule treats 1 as having left even
// though the id is still set, and an id of 0 with -1 as no team.
std::shared_ptr<TeamData> Team(int id, int joinStatus) {
    auto t = std::make_shared<TeamData>();
    t->id = id;
    t->join_status = joinStatus;
    return t;
}

// Puts the cache and the chat manager on a scripted link and records what they raise in four
// vectors. No connection exists after SetUp; a test opens one with Connect(), usually after giving
// the cache its team, since accepting the handshake is what joins the topic.
class ChatProtocolTest : public servertest::ServerWorld {
protected:
    static constexpr int kMe = 1001;
    void SetUp() override {
        ServerWorld::SetUp();
        // Installed before the chat manager exists, so that every socket it opens is a
        // ScriptedLink. The factory ignores the address it is given, and the one set below is
        // never dialled.
        engine::SocketIOClient::SetTransportFactory(
            [](const engine::SocketAddress&, std::size_t, engine::SocketTransportHandlers h) {
                return std::make_unique<ScriptedLink>(std::move(h));
            });
        APIConstants::API_SOCKET_URL = "http://127.0.0.1:1/socket.io/";
        // The identity the payloads are built from: the id and login type show up in the
        // handshake, the id and the name in each chat message.
        DataLoginUtils::SyncUserId(kMe);
        DataLoginUtils::SyncLoginType(0);
        DataLoginUtils::SyncFullName("Ana");
        cache = engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        chat = engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
        EventManager::onAcceptItemResultEvent.Subscribe(onAccept);
        EventManager::onNewMsgRecieveEvent.Subscribe(onNew);
        EventManager::onTeamHasRemoveEvent.Subscribe(onRemove);
        EventManager::onGetRequestTimeEvent.Subscribe(onTimes);
    }
    void TearDown() override {
        // The handlers capture this fixture, so they come off the static events before it is
        // destroyed.
        EventManager::onAcceptItemResultEvent.Unsubscribe(onAccept);
        EventManager::onNewMsgRecieveEvent.Unsubscribe(onNew);
        EventManager::onTeamHasRemoveEvent.Unsubscribe(onRemove);
        EventManager::onGetRequestTimeEvent.Unsubscribe(onTimes);
        ServerWorld::TearDown();
        // Reset after the base teardown, so a socket opened while the world is being taken down
        // would still get a scripted link and not a real one.
        engine::SocketIOClient::SetTransportFactory(nullptr);
        APIConstants::API_SOCKET_URL.clear();
    }
    static void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) engine::World::Step(1.f / 60);
    }
    // Logs in, lets the link open and the server answer the handshake with `status`.
    ScriptedLink& Connect(const std::string& status = "0") {
        // The login event is what makes the manager open its socket. The frames after it let the
        // link come up before `current` is dereferenced.
        EventManager::RaiseAfterLoginEvent(false, false);
        Frames();
        ScriptedLink& link = *ScriptedLink::current;
        // The status is pasted in as raw JSON: "0" sends the number, while "\"0\"" sends a string.
        link.Push("user_connect_socket_result", R"({"status":)" + status + R"(,"data":{},"msg":""})");
        Frames();
        return link;
    }
    void ClearSent() { ScriptedLink::current->sent.clear(); }

    SocialDataManager* cache = nullptr;
    GameSocketManager* chat = nullptr;
    std::vector<std::shared_ptr<MessageData>> accepted, received;
    std::vector<std::vector<int>> removed;
    // Each entry holds the boost, heart and server times, in that order.
    std::vector<std::array<DateTime, 3>> times;
    EventManager::OnAcceptItemResultEvent onAccept{
        [this](std::shared_ptr<MessageData> m) { accepted.push_back(m); }};
    EventManager::OnNewMsgRecieveEvent onNew{
        [this](std::shared_ptr<MessageData> m) { received.push_back(m); }};
    EventManager::OnTeamHasRemoveEvent onRemove{
        [this](const std::vector<int>& ids) { removed.push_back(ids); }};
    EventManager::OnGetRequestTimeEvent onTimes{[this](DateTime boost, DateTime heart, DateTime server) {
        times.push_back({boost, heart, server});
    }};
};

TEST_F(ChatProtocolTest, TheHandshakeNamesThePlayerOnEveryConnect) {
    ScriptedLink& link = Connect();
    const auto emits = link.Emits();
    ASSERT_FALSE(emits.empty());
    // The whole text is compared, so a change in key order fails as well as a change in value.
    // With login type 0 the username is the device id, not the full name "Ana".
    EXPECT_EQ(emits[0], "user_connect_socket {\"login_type\":0,\"username\":\"" +
                            DataLoginUtils::GetDeviceID() + "\",\"user_id\":1001,\"device_id\":\"" +
                            DataLoginUtils::GetDeviceID() +
                            "\",\"client_type\":\"Android\",\"client_version\":\"" +
                            engine::Device::AppVersion() + "\"}");
}

TEST_F(ChatProtocolTest, OnlyANumberZeroAcceptsTheHandshake) {
    struct Case {
        const char* status;
        bool subscribed;
    };
    // All three cases run on one manager. The first subscribes the team results, so the two
    // refused ones also prove that connecting again drops the handlers left by an accepted
    // handshake.
    for (const Case& c : {Case{"0", true}, Case{"\"0\"", false}, Case{"1", false}}) {
        SCOPED_TRACE(c.status);
        Connect(c.status);
        for (const char* event : GameSocketManager::kTeamResults)
            EXPECT_EQ(chat->socialSocket->HasHandler(event), c.subscribed) << event;
    }
}

TEST_F(ChatProtocolTest, AReconnectionLeavesOneHandlerPerEventAndJoinsAgain) {
    // Set before connecting, because the topic joined on acceptance is taken from the cached team.
    cache->teamData(Team(5, 0));
    ScriptedLink* link = &Connect();
    const std::size_t handlers = chat->socialSocket->HandlerCount();
    // Twenty handlers after one accepted handshake. The same total must hold after the second, or
    // one result from the server would be handled twice.
    EXPECT_EQ(handlers, 6u + 14u);
    const int links = ScriptedLink::created;
    link->Drop();
    // At 60 steps a second the 300 steps cover 5 s, and the 2 s delay is over after about 120. The
    // loop stops as soon as a new link has been constructed.
    for (int i = 0; i < 300 && ScriptedLink::created == links; ++i) Frames(1);  // the 2 s delay, in frames
    link = ScriptedLink::current;
    ASSERT_NE(link, nullptr);
    Frames();
    link->Push("user_connect_socket_result", R"({"status":0,"data":{}})");
    Frames();
    EXPECT_EQ(chat->socialSocket->HandlerCount(), handlers);
    const auto emits = link->Emits();
    // The new link starts with an empty record, so these two are all that the reconnection sent:
    // the handshake, then the join once it was accepted.
    ASSERT_EQ(emits.size(), 2u);
    EXPECT_EQ(emits[0].rfind("user_connect_socket ", 0), 0u);
    EXPECT_EQ(emits[1], "team_join_topic {\"team_id\":5}");
}

TEST_F(ChatProtocolTest, TheTopicRuleJoinsTheCurrentTeamBeforeLeavingThePrevious) {
    struct Case {
        const char* name;
        std::shared_ptr<TeamData> previous, current;
        std::vector<std::string> emits;
    };
    // Staying in a team joins its topic again but must not leave it. In "left 5" the id is
    // unchanged and only the join status says the player is out, so a rule that compared ids alone
    // would miss the leave.
    const Case cases[] = {
        {"moved from 5 to 9",
         Team(5, 0),
         Team(9, 0),
         {"team_join_topic {\"team_id\":9}", "team_leave_topic {\"team_id\":5}"}},
        {"stayed in 5", Team(5, 0), Team(5, 0), {"team_join_topic {\"team_id\":5}"}},
        {"left 5", Team(5, 0), Team(5, 1), {"team_leave_topic {\"team_id\":5}"}},
        {"no team either time", nullptr, Team(0, -1), {}},
    };
    ScriptedLink& link = Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache->teamData(c.previous);
        cache->teamData(c.current);
        // Cleared after the cache has been set, so only what the event raised below emits is
        // compared.
        link.sent.clear();
        EventManager::RaiseTeamDataEvent(c.previous, c.current);
        EXPECT_EQ(link.Emits(), c.emits);
    }
}

TEST_F(ChatProtocolTest, PayloadsKeepTheirKeysInOrder) {
    cache->teamData(Team(5, 0));
    ScriptedLink& link = Connect();
    link.sent.clear();
    chat->SendStickerMsg(12, 3);
    chat->SendChatMsg("hello");
    chat->SendRequestHearts();
    chat->SendRequestBoost(1);
    chat->AcceptRequestHeart(40);
    chat->AcceptRequestBoost(41);
    chat->EmitTeamGetCurrentMsg();
    chat->EmitGetUserRequestTime();
    const std::string sender =
        R"({"team_id":5,"request_type":-1,"user_id":1001,"fullname":"Ana","avatar_id":1,"avatar_url":"",)";
    // Emits() decodes the frame, so the escaping is checked here on the raw text. The payload
    // travels as a JSON string inside the array, and dumping an OrderedJson made from that text
    // gives the same quotes and backslashes.
    EXPECT_EQ(link.sent[0],
              "42[\"team_chat_send_message\"," +
                  OrderedJson(sender + R"("sticker_id":12,"sticker_cate":3,"msg":"12"})").dump() + "]")
        << "the sticker, byte for byte";
    EXPECT_EQ(link.Emits(),
              (std::vector<std::string>{
                  "team_chat_send_message " + sender + R"("sticker_id":12,"sticker_cate":3,"msg":"12"})",
                  "team_chat_send_message " + sender + R"("msg":"hello"})",
                  R"(team_send_request_heart {"team_id":5})",
                  R"(team_send_request_boost {"team_id":5,"boost_id":1})",
                  R"(team_accept_request_heart {"team_id":5,"request_id":40})",
                  R"(team_accept_request_boost {"team_id":5,"request_id":41})",
                  R"(team_get_current_message {"team_id":5,"user_id":1001})",
                  R"(team_user_request_time {"team_id":5})",
              }));
}

TEST_F(ChatProtocolTest, EmitsBeforeAnyConnectionAreDropped) {
    chat->SendChatMsg("nobody hears this");
    // No login event was raised, so no link was made and the manager has no socket. Sending must
    // cope with that null and not open a connection by itself.
    EXPECT_EQ(ScriptedLink::current, nullptr);
    EXPECT_EQ(chat->socialSocket, nullptr);
}

TEST_F(ChatProtocolTest, ResultsRaiseTheirEventsByStatus) {
    ScriptedLink& link = Connect();
    const std::string message = R"({"request_id":40,"user_id":7,"request_type":0,"msg":""})";
    // A refused answer still raises the event when it carries its message, with the status passed
    // on as msg_error 1. The next line has empty data and raises nothing.
    link.Push("team_accept_request_heart_result", R"({"status":1,"data":)" + message + "}");
    link.Push("team_accept_request_boost_result", R"({"status":1,"data":{}})");
    link.Push("team_accept_request_boost_result", R"({"status":0,"data":)" + message + "}");
    // Raised in spite of status 1, unlike the chat result below with the same status and message.
    link.Push("team_has_request_change_result", R"({"status":1,"data":)" + message + "}");
    link.Push("team_chat_send_message_result", R"({"status":1,"data":)" + message + "}");
    link.Push("team_chat_send_message_result", R"({"status":0,"data":"not an object"})");
    // Only an array of numbers counts as removed ids: the object here and the ["x"] further down
    // are both ignored, which leaves [4,7] as the single event.
    link.Push("team_has_request_remove_result", R"({"status":0,"data":{}})");
    link.Push("team_has_request_remove_result", R"({"status":0,"data":[4,7]})");
    link.Push("team_has_request_remove_result", R"({"status":0,"data":["x"]})");
    // The times are JSON text inside a string, one level deeper than the other results. The boost
    // time is left out and falls back to the server time.
    link.Push(
        "team_user_request_time_result",
        R"({"status":0,"data":{"data":"{\"time_server\":\"2026/05/01 10:00:00\",\"heart\":\"2026/05/01 11:00:00\"}"}})");
    // The inner text parses, but it is an array and not an object, so no times are raised.
    link.Push("team_user_request_time_result", R"({"status":0,"data":{"data":"[1]"}})");
    Frames();
    ASSERT_EQ(accepted.size(), 2u) << "a failed answer without its message raises nothing";
    EXPECT_EQ(accepted[0]->msg_error, 1);
    EXPECT_EQ(accepted[1]->msg_error, 0);
    ASSERT_EQ(received.size(), 1u) << "a request change counts whatever its status; a chat result needs 0";
    EXPECT_EQ(received[0]->request_id, 40);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], (std::vector<int>{4, 7}));
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(times[0][0]), "2026/05/01 10:00:00")
        << "no boost: the server time";
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(times[0][1]), "2026/05/01 11:00:00");
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(times[0][2]), "2026/05/01 10:00:00");
}

TEST_F(ChatProtocolTest, ASentHelpRequestAsksForTheWaitTimes) {
    cache->teamData(Team(5, 0));
    ScriptedLink& link = Connect();
    link.sent.clear();
    link.Push("team_send_request_heart_result", R"({"status":0,"data":{}})");
    Frames();
    // Exactly one emit: the successful result alone triggers the question, and the handshake and
    // the join were cleared away before it.
    EXPECT_EQ(link.Emits(), (std::vector<std::string>{R"(team_user_request_time {"team_id":5})"}));
}

TEST_F(ChatProtocolTest, LogoutSaysGoodbyeAndStopsHandlingTheTeamsChat) {
    cache->teamData(Team(5, 0));
    ScriptedLink& link = Connect();
    link.sent.clear();
    EventManager::RaiseLogoutEvent();
    Frames();
    // The goodbye stands alone, with no separate team_leave_topic before it.
    ASSERT_EQ(link.Emits().size(), 1u);
    EXPECT_EQ(link.Emits()[0].rfind("user_disconnect_socket {\"login_type\":0,\"username\":", 0), 0u);
    // A result that would count as a new message while logged in, pushed over the same link after
    // the logout.
    link.Push("team_chat_send_message_result", R"({"status":0,"data":{"request_id":9,"user_id":7}})");
    Frames();
    EXPECT_TRUE(received.empty());
}

TEST_F(ChatProtocolTest, NoDisconnectNoticeBeforeTheTeamIsKnown) {
    // The cache is given no team here, unlike in the logout test, and that is what holds the
    // notice back.
    ScriptedLink& link = Connect();
    link.sent.clear();
    EventManager::RaiseBeforeLoginEvent();
    Frames();
    EXPECT_TRUE(link.Emits().empty());
}

TEST(GameSocketResultTest, StatusDataAndMessageAreTheirJsonTexts) {
    GameSocketResultBase r;
    // `data` and `msg` keep the JSON text of their values, so a string stays in its quotes.
    // `msg_params` arrives as a string that holds an object and is parsed into the dictionary.
    r.Parse(OrderedJson::parse(R"([{"status":0,"data":{"a":1},"msg":"ok","msg_params":"{\"0\":\"x\"}"}])"));
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_EQ(r.data, R"({"a":1})");
    EXPECT_EQ(r.msg, "\"ok\"");
    EXPECT_EQ(r.msg_params_dict.at("0"), "x");
    // A string status, an argument that is no object, an empty list and a missing status: none may
    // throw, and none may read as success.
    for (const char* bad : {R"([{"status":"0"}])", R"(["text"])", R"([])", R"([{"data":1}])"}) {
        SCOPED_TRACE(bad);
        GameSocketResultBase b;
        b.Parse(OrderedJson::parse(bad));
        EXPECT_FALSE(b.IsSuccess());
    }
}

}  // namespace
}  // namespace game
