// Two players of one team over the local REST server and the real chat relay: the player's chat window
// (opened as the map's social button opens the hub, connected) sends texts and stickers, is blocked by
// its own echo, refuses texts at the limit, shows a teammate's words filtered by the relay, and helps a
// teammate's coins request; the teammate is a plain Socket.IO client.
#include <gtest/gtest.h>

#include "engine/net/Reachability.h"
#include "engine/net/SocketIO.h"
#include "engine/render/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/TipText.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/social/ChatController.h"
#include "game/social/GameSocketManager.h"
#include "game/social/HelpItems.h"
#include "game/social/MessageItemBase.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/StickerController.h"
#include "game/startup/APIConstants.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/server/NodePeer.h"

namespace game {
namespace {

using engine::OrderedJson;

// Runs the player's side through the game's own components and the teammate's through a bare
// socket, both against a server and relay started for each test. SetUp builds in layers: REST
// server, relay, game managers, team, teammate and last the chat window, since each layer uses ids
// or addresses from the one before. Tests act through Type, MateEmits or a row, then read the
// outcome from the window's message list or from mateGot. Replies arrive while the world steps, so
// an action is followed by StepUntil on its visible result, or by Advance where nothing should
// come.
class ChatTwoPlayers : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        engine::Screen::SetSize(1920, 1080);
        StartServer();
        // The relay is given the REST server's address and that server's own token, so the server
        // must already be running. A failed assertion here ends SetUp, and gtest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(relay.Start("tools/chat/relay.js",
                                {"--rest", server->Url(testserver::GameServer::kPrefix)},
                                {{"CORVENNA_RELAY_TOKEN", gameServer->social().RelayToken()}}))
            << "node or tools/chat/node_modules missing (npm ci in tools/chat)";
        // Known only once the relay has started, and set before the socket manager is created
        // below.
        APIConstants::API_SOCKET_URL = relay.Url() + "/socket.io/";
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        engine::GameObject::Create("I18nManager")->AddComponent<I18nManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(true);
        opener = engine::GameObject::Create("UIController")->AddComponent<UIController>();
        cache = engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        chat = engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
        engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        ASSERT_TRUE(StepUntil([&] { return chat->IsConnected() && cache->teamData(); }));
        me = DataLoginUtils::SyncUserId();
        data->GetDataWorldmap(1).Level(30);
        FoundTeam();
        Mate();
        // As the map's social button: only while the chat is connected.
        ASSERT_TRUE(chat->IsConnected());
        opener->InitSocial();
        // The instance is checked first because Window() dereferences it. Waiting for a first
        // message also means the tests begin with a filled list.
        ASSERT_TRUE(StepUntil([&] { return ChatController::instance() && !Window().messageDatas.empty(); }));
    }
    // The teammate's client goes first: its handlers hold this fixture and its connection leads to
    // the relay, which stops last. The reachability override and the socket address are static, so
    // they are cleared to keep them out of the next test.
    void TearDown() override {
        mate.reset();
        engine::Reachability::SetOverride(std::nullopt);
        ServerWorld::TearDown();
        relay.Stop();
        APIConstants::API_SOCKET_URL.clear();
    }
    // Valid only once InitSocial has created the window; there is no null check.
    ChatController& Window() { return *ChatController::instance(); }
    // Posts straight to the REST server, past the game's API classes, and steps until the reply is
    // in. The callback writes to locals, which the wait keeps alive. The HTTP status is not looked
    // at, and without a reply the body is empty. The check is an EXPECT because gtest's fatal
    // assertions cannot be used in a function that returns a value.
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
    // Creates the team through the game's own request, then reloads the team data, because the id
    // is taken from the cache and not from the create reply.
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
        bool done = false;
        // Only the success callback sets done, so a refused request shows up as a StepUntil that
        // runs out.
        APIServerManager::Instance()->SendPostAPI(
            std::move(create), [&](APIResultBase&) { done = true; },
            [&](std::int64_t, const std::string&) {});
        ASSERT_TRUE(StepUntil([&] { return done; }));
        bool loaded = false;
        SocialDataManager::LoadTeamDatas([&] { loaded = true; }, true);
        ASSERT_TRUE(StepUntil([&] { return loaded && cache->IsJoinTeam(); }));
        team = cache->teamData()->id;
        // The new id goes to the player's model and the login data as well as to the fixture,
        // before waiting for the chat to join that topic.
        DataManager::GetDataModel()->social.TeamID(team);
        DataLoginUtils::SyncTeamId(team);
        // The relay broadcasts only to members already in the team's topic.
        ASSERT_TRUE(StepUntil([&] { return chat->JoinedTopic() == team; }));
    }
    // Needs the team id, so it runs after FoundTeam. The account joins the team over REST first,
    // then identifies itself on the socket, then joins the topic; each socket step waits for the
    // result of the one before.
    void Mate() {
        mateId = gameServer->AddAccount("device-b", "");
        Post("team_join",
             {{"user_id", std::to_string(mateId)}, {"team_id", std::to_string(team)}, {"confirmed", "1"}});
        mate = std::make_unique<engine::SocketIOClient>(relay.Url() + "/socket.io/");
        for (const char* event : {"user_connect_socket_result", "team_join_topic_result",
                                  "team_chat_send_message_result", "team_has_request_change_result"})
            mate->On(event, [this, name = std::string(event)](const OrderedJson& args) {
                // One handler body serves all four events, so the event's name is stored beside
                // its first argument.
                mateGot.emplace_back(name, args[0]);
            });
        mate->On("connect", [this](const OrderedJson&) {
            OrderedJson hello = {
                {"login_type", 0}, {"username", "device-b"}, {"user_id", mateId}, {"device_id", "device-b"}};
            // The payload travels as one string of JSON text inside the argument array, not as a
            // nested object; MateEmits does the same.
            mate->Emit("user_connect_socket", OrderedJson::array({hello.dump()}));
        });
        ASSERT_TRUE(StepUntil([&] { return Got("user_connect_socket_result") == 1; }));
        MateEmits("team_join_topic", {{"team_id", team}});
        ASSERT_TRUE(StepUntil([&] { return Got("team_join_topic_result") == 1; }));
    }
    void MateEmits(const std::string& event, const OrderedJson& payload) {
        mate->Emit(event, OrderedJson::array({payload.dump()}));
    }
    int Got(const std::string& event) const {
        int n = 0;
        for (const auto& [name, arg] : mateGot) n += name == event;
        return n;
    }
    // The texts the mate received, in order.
    std::vector<std::string> MateRead() const {
        // Keeps only results with status 0 that carry the player's id, so errors and the
        // teammate's own messages are not counted.
        std::vector<std::string> out;
        for (const auto& [name, arg] : mateGot)
            if (name == "team_chat_send_message_result" && arg["status"] == 0 && arg["data"]["user_id"] == me)
                out.push_back(arg["data"]["msg"]);
        return out;
    }
    // Returns the first match from the front of the list, or nullptr. The shared pointer keeps a
    // message alive after the window has replaced it in its list.
    std::shared_ptr<MessageData> Find(const std::function<bool(const MessageData&)>& pick) {
        for (const auto& m : Window().messageDatas)
            if (pick(*m)) return m;
        return nullptr;
    }
    // Calls the click handler directly, so the button's interactable state does not stop it; a
    // refusal comes from the handler or what lies behind it.
    void Type(const std::string& text) {
        Window().inputChat->SetText(text);
        Window().OnClickBtnChat();
    }

    testserver::NodePeer relay;
    UIController* opener = nullptr;
    SocialDataManager* cache = nullptr;
    GameSocketManager* chat = nullptr;
    int me = 0, team = 0, mateId = 0;
    std::unique_ptr<engine::SocketIOClient> mate;
    // Never cleared during a test, so counts add up: the second text is awaited as a size of 2,
    // not 1.
    std::vector<std::pair<std::string, OrderedJson>> mateGot;
};

TEST_F(ChatTwoPlayers, TextsStickersLimitsAndTheBlock) {
    Type("Hello team, who needs lives? see cheap.com");
    ASSERT_TRUE(StepUntil([&] { return MateRead().size() == 1; }));
    // The nine characters of cheap.com arrive as nine asterisks, and the rest is unchanged.
    EXPECT_EQ(MateRead()[0], "Hello team, who needs lives? see *********");
    ASSERT_TRUE(StepUntil(
        [&] { return Find([](const MessageData& m) { return m.msg.rfind("Hello", 0) == 0; }) != nullptr; }));
    EXPECT_FALSE(Window().btnChat->interactable()) << "the echo blocks sending";
    // Real time here is the wall clock, as in the game: the block ends within its four seconds.
    ASSERT_TRUE(StepUntil([&] { return !Window().InTimeBlockChat(); }));
    ASSERT_TRUE(StepUntil([&] { return Window().btnChat->interactable(); }));

    // 299 units go, 300 (a character outside the basic plane counting two) do not.
    const std::string smile = "\xF0\x9F\x98\x80";
    // 297 letters plus 2 for the smile make 299 units, though the text is 301 bytes long, so a
    // limit counted in bytes would refuse it.
    Type(std::string(297, 'a') + smile);
    ASSERT_TRUE(StepUntil([&] { return MateRead().size() == 2; }));
    // The block starts at our own echo, which may come after the teammate has the text.
    ASSERT_TRUE(StepUntil(
        [&] { return Find([](const MessageData& m) { return m.msg.rfind("aaa", 0) == 0; }) != nullptr; }));
    // The block must be over before the next texts, or they could be refused for it and not for
    // their length.
    ASSERT_TRUE(StepUntil([&] { return !Window().InTimeBlockChat(); }));
    ASSERT_TRUE(StepUntil([&] { return Window().btnChat->interactable(); }));
    Type(std::string(298, 'a') + smile);
    Type("");
    // A refusal gives no event to wait for, so a second passes before the count is checked.
    Advance(1);
    EXPECT_EQ(MateRead().size(), 2u);

    // A sticker from the picker: sent, shown as a sticker, no block.
    opener->InitSticker();
    ASSERT_TRUE(StepUntil([] { return StickerController::Instane() != nullptr; }));
    StickerController::Instane()->StickerCatagory(1);
    engine::GameObject* panel = StickerController::Instane()->objSticker[1].Get();
    panel->Find("Sticker3")->GetComponent<ItemSticker>()->OnClick();
    ASSERT_TRUE(
        StepUntil([&] { return Find([](const MessageData& m) { return m.sticker_id == 3; }) != nullptr; }));
    auto sticker = Find([](const MessageData& m) { return m.sticker_id == 3; });
    // The panel at index 1 sends category 2, one above its index.
    EXPECT_EQ(sticker->sticker_cate, 2);
    EXPECT_EQ(ChatController::TemplateName(*sticker, true), "msg_sticker_item");
    EXPECT_TRUE(Window().btnChat->interactable());

    // A teammate's client that skips the filter: the relay stars the word, the row shows it plainly.
    MateEmits("team_chat_send_message",
              {{"team_id", team}, {"request_type", -1}, {"msg", "this is 5h1t <b>ok</b>"}});
    // Looks for "ok" because the filter leaves it alone; the starred word could not be found by
    // its original spelling.
    ASSERT_TRUE(StepUntil([&] {
        return Find([](const MessageData& m) { return m.msg.find("ok") != std::string::npos; }) != nullptr;
    }));
    EXPECT_EQ(Find([](const MessageData& m) { return m.msg.find("ok") != std::string::npos; })->msg,
              "this is **** <b>ok</b>");
    EXPECT_TRUE(Window().btnChat->interactable()) << "a teammate's text does not block";
}

TEST_F(ChatTwoPlayers, HelpingATeammatesCoinsRequest) {
    MateEmits("team_send_request_boost", {{"team_id", team}, {"boost_id", 1}});
    std::shared_ptr<MessageData> request;
    ASSERT_TRUE(StepUntil([&] {
        request = Find([](const MessageData& m) { return m.request_type == 1; });
        return request != nullptr;
    }));
    // Gives the list time to build the row that GetShownItem is asked for.
    Advance(0.2f);
    // The request is the newest message, so its row is the last one.
    const int index = static_cast<int>(Window().messageDatas.size()) - 1;
    engine::ListItem* item = Window().scrollMsg->GetShownItem(index);
    ASSERT_NE(item, nullptr);
    auto* row = item->gameObject()->GetComponent<ItemMsgCoin>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->btnHelp->gameObject()->activeSelf());
    data->GetDataWorldmap(1).CurrentCoin(100);
    row->AcceptBoost();
    // Checked without stepping the world: the 100 coins are taken at the click, before the relay
    // has answered.
    EXPECT_EQ(data->GetWorldmapCoin(1), 0);
    ASSERT_TRUE(StepUntil([&] {
        // Searches again by request id, because the update puts a new message in the list and the
        // pointer held here may still show the old count.
        auto now = Find([&](const MessageData& m) { return m.request_id == request->request_id; });
        return now && now->accepted_number == 1;
    }));
    EXPECT_EQ(Window().messageDatas.back()->request_id, request->request_id) << "replaced in place";
    // With the help accepted, no coins are left pending that a later refusal could give back.
    EXPECT_EQ(cache->PendingCoinHelps(request->request_id), 0);

    // A second help of the same request is refused by the relay: the coins come back, once.
    data->GetDataWorldmap(1).CurrentCoin(100);
    row->AcceptBoost();
    EXPECT_EQ(data->GetWorldmapCoin(1), 0);
    ASSERT_TRUE(StepUntil([&] { return data->GetWorldmapCoin(1) == 100; }));
    // A further second leaves room for a repeated refund, which would bring the coins to 200.
    Advance(1);
    EXPECT_EQ(data->GetWorldmapCoin(1), 100);

    // The teammate's gift waits in the mailbox.
    const std::string mails =
        Post("email_user_get", {{"user_id", std::to_string(mateId)}, {"username", ""}, {"login_type", "0"}});
    // The raw reply is searched as text, so an empty body fails here too.
    EXPECT_NE(mails.find("Social"), std::string::npos);
}

}  // namespace
}  // namespace game
