// The team cache: the team fetch and what it stores and raises, the chat lists fed by the chat
// events, and the chat dot's new-message test. Replies are answered through the REST client's held
// requests (no server configured), so each test chooses its reply.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/core/EventManager.h"
#include "game/social/SocialDataManager.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

// Builds a chat message with only the fields the cache tests read. The request id is the key by
// which the cache replaces entries, and the shared pointer lets a test check that the very object
// it raised is the one stored.
std::shared_ptr<MessageData> Message(int userId, int requestId, int type = -1,
                                     const std::string& text = "hi") {
    auto m = std::make_shared<MessageData>();
    m->user_id = userId;
    m->request_id = requestId;
    m->request_type = type;
    m->msg = text;
    return m;
}

// Reduces a list to its request ids in list order, so one comparison catches missing, extra,
// duplicated and misplaced messages. Entries must not be null.
std::vector<int> Ids(const MessageDataList& list) {
    std::vector<int> ids;
    for (const auto& m : list) ids.push_back(m->request_id);
    return ids;
}

// Both team_info and mem are strings that hold JSON, not nested objects, hence the escaped quotes.
// TeamMe(12, 0) yields the inner text {"id":12,"name":"Ward","join_status":0} plus two members.
// The name is pasted in unescaped, so it must not contain quotes or backslashes.
std::string TeamMe(int id, int joinStatus, const std::string& name = "Ward") {
    return R"({"status":"0","data":{"team_info":"{\"id\":)" + std::to_string(id) + R"(,\"name\":\")" + name +
           R"(\",\"join_status\":)" + std::to_string(joinStatus) +
           R"(}","mem":"[{\"id\":1001},{\"id\":1002}]"}})";
}

class SocialCacheTest : public servertest::ServerWorld {
protected:
    // Matches the first member id in TeamMe; a chat message carrying it as user id counts as the
    // player's own.
    static constexpr int kMe = 1001;
    // The handlers subscribe after the first frame step, so nothing raised while the components
    // start up is recorded in teamEvents or leaves.
    void SetUp() override {
        ServerWorld::SetUp();
        DataLoginUtils::SyncUserId(kMe);
        client = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        client->HoldUnsent(true);  // the test answers the requests itself
        cache = engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        engine::World::Step(1.f / 60);
        EventManager::onTeamDataEvent.Subscribe(onTeam);
        EventManager::onTeamLeave.Subscribe(onLeave);
    }
    // The events are static and the handlers capture this fixture, so a subscription left behind
    // would call into a destroyed object during a later test.
    void TearDown() override {
        EventManager::onTeamDataEvent.Unsubscribe(onTeam);
        EventManager::onTeamLeave.Unsubscribe(onLeave);
        ServerWorld::TearDown();
    }
    // Fetches the team and answers the request with `reply`.
    void Fetch(const std::string& reply, bool raiseEvent = true) {
        SocialDataManager::LoadTeamDatas([this] { ++callbacks; }, raiseEvent);
        // A fatal assertion here returns from Fetch only, not from the calling test, which then
        // carries on with the cache as it was.
        ASSERT_TRUE(client->Answer(reply));
    }

    APIServerManager* client = nullptr;
    SocialDataManager* cache = nullptr;
    int callbacks = 0, leaves = 0;
    // Holds the previous and the new team of each event; a null second entry means no team.
    // Holding shared pointers keeps old records readable after the cache has replaced them.
    std::vector<std::pair<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>>> teamEvents;
    EventManager::OnTeamDataEvent onTeam{
        [this](std::shared_ptr<TeamData> a, std::shared_ptr<TeamData> b) { teamEvents.emplace_back(a, b); }};
    EventManager::OnTeamLeave onLeave{[this] { ++leaves; }};
};

TEST_F(SocialCacheTest, AJoinedTeamIsStoredRaisedAndKept) {
    Fetch(TeamMe(12, 0));
    ASSERT_EQ(teamEvents.size(), 1u);
    EXPECT_EQ(teamEvents[0].first, nullptr) << "no team before the first fetch";
    ASSERT_TRUE(teamEvents[0].second);
    EXPECT_EQ(teamEvents[0].second->id, 12);
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 12);
    EXPECT_EQ(data->GetDataModel()->social.teamName(), "Ward");
    EXPECT_EQ(cache->memberDatas.size(), 2u);
    EXPECT_EQ(callbacks, 1);

    // The same team again still raises an event, and the record from the first fetch now arrives
    // as the previous team.
    Fetch(TeamMe(12, 0));
    ASSERT_EQ(teamEvents.size(), 2u);
    EXPECT_EQ(teamEvents[1].first->id, 12);
    EXPECT_EQ(teamEvents[1].second->id, 12);
    EXPECT_TRUE(cache->IsJoinTeam());
}

// Every reply that shows no team leaves a fresh empty record and raises the event without teams; a
// success that shows none also forgets the stored team id and name, so no team call aims at a team
// the player is not in (a refusal proves nothing and keeps them).
TEST_F(SocialCacheTest, RepliesWithoutATeamLeaveAnEmptyRecordAndForgetTheTeam) {
    struct Case {
        const char* name;
        std::string reply;
        int joinStatus;
        bool forgets;
    };
    // In the third case team_info is a nested object instead of the string of JSON that TeamMe
    // sends, so no team is read even though the status reports success.
    const Case cases[] = {
        {"not a member", TeamMe(12, 1), 1, true},
        {"refused", R"({"status":"1","msg":"no"})", -1, false},
        {"success without a readable team", R"({"status":"0","data":{"team_info":{"id":12}}})", -1, true},
        {"success without data", R"({"status":"0"})", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a member of team 12, so whatever is missing afterwards was removed
        // by the reply under test.
        Fetch(TeamMe(12, 0));
        // Drops the event of the joining fetch, so the size check below counts only the reply's
        // own event.
        teamEvents.clear();
        Fetch(c.reply);
        ASSERT_TRUE(cache->teamData());
        EXPECT_EQ(cache->teamData()->join_status, c.joinStatus);
        // A join status of -1 marks the fresh empty record. The "not a member" reply brings its
        // own status 1 and a member list, so these checks do not apply to it.
        if (c.joinStatus == -1) {
            EXPECT_EQ(cache->teamData()->avatar_id, 1);
            EXPECT_TRUE(cache->memberDatas.empty());
        }
        ASSERT_EQ(teamEvents.size(), 1u);
        EXPECT_EQ(teamEvents[0].second, nullptr);
        EXPECT_EQ(cache->prevTeamData->id, 12);
        EXPECT_EQ(DataLoginUtils::SyncTeamId(), c.forgets ? 0 : 12);
        EXPECT_EQ(data->GetDataModel()->social.teamName(), c.forgets ? "" : "Ward");
    }
}

TEST_F(SocialCacheTest, AFailedRequestChangesNothingAndSkipsTheCallback) {
    Fetch(TeamMe(12, 0));
    // Sent directly because Fetch would answer the request with a reply, while this one has to
    // fail.
    SocialDataManager::LoadTeamDatas([this] { ++callbacks; }, true);
    ASSERT_TRUE(client->Fail(0, "timed out"));
    // The one callback and the one event both come from the first, successful fetch.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(cache->teamData()->id, 12);
    EXPECT_EQ(teamEvents.size(), 1u);
}

TEST_F(SocialCacheTest, NewMessagesReplaceByRequestIdAndOnlyOthersAreNew) {
    EventManager::RaiseGetChatCurrentMsgEvent({Message(2000, 1), Message(kMe, 2), Message(2000, 3, 1)});
    EXPECT_EQ(Ids(cache->listChatNewMessage), (std::vector<int>{1, 2, 3})) << "the first list counts whole";
    EventManager::RaiseGetChatCurrentMsgEvent({Message(2000, 1)});
    EXPECT_EQ(Ids(cache->listChatNewMessage), (std::vector<int>{1, 2, 3})) << "later lists do not";
    // Clears the three entries counted from the first list. The list raised next refills only the
    // current messages, so anything new after it must come from single messages.
    SocialDataManager::ResetChatNewMessage();
    EventManager::RaiseGetChatCurrentMsgEvent({Message(2000, 1), Message(kMe, 2), Message(2000, 3, 1)});

    // Reuses request id 3 with a higher accepted count, so it updates a known request instead of
    // adding a message. It still counts as new because another user sent it.
    auto answered = Message(2000, 3, 1);
    answered->accepted_number = 2;
    EventManager::RaiseNewMsgRecieveEvent(answered);
    EventManager::RaiseNewMsgRecieveEvent(Message(kMe, 4));
    EXPECT_EQ(Ids(cache->listCurrentChatMessage), (std::vector<int>{1, 2, 3, 4}));
    // Compares pointers, so a copy with equal fields would fail.
    EXPECT_EQ(cache->listCurrentChatMessage[2], answered) << "replaced in place";
    EXPECT_EQ(Ids(cache->listChatNewMessage), (std::vector<int>{3})) << "the player's own message is not new";
    EXPECT_TRUE(client->SentRequests().empty()) << "chat messages fetch nothing";
}

TEST_F(SocialCacheTest, AMemberNoticeReloadsTheTeamAndOneNamingThePlayerEndsIt) {
    Fetch(TeamMe(12, 0));
    EventManager::RaiseGetChatCurrentMsgEvent({Message(2000, 1)});
    // Counted relative to what was already sent, so the check sees only the request caused by the
    // notice.
    const std::size_t sent = client->SentRequests().size();
    EventManager::RaiseNewMsgRecieveEvent(Message(2000, 5, 6, "Jo joined"));
    EXPECT_EQ(client->SentRequests().size(), sent + 1) << "a join notice reloads the team";
    // Answers the first reload so that the reply given further down goes to the removal notice's
    // request.
    ASSERT_TRUE(client->Answer(TeamMe(12, 0)));

    // Type 7 with the player's own id ends the membership at once: the record, lists, stored id
    // and name are checked before the reload it triggers gets a reply.
    EventManager::RaiseNewMsgRecieveEvent(Message(kMe, 6, 7, "you were removed"));
    EXPECT_EQ(cache->teamData()->id, 0);
    EXPECT_EQ(cache->teamData()->join_status, -1);
    EXPECT_TRUE(cache->listCurrentChatMessage.empty());
    EXPECT_TRUE(cache->listChatNewMessage.empty());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
    EXPECT_EQ(data->GetDataModel()->social.teamName(), "");
    const std::size_t events = teamEvents.size();
    ASSERT_TRUE(client->Answer(TeamMe(12, 1)));
    EXPECT_EQ(teamEvents.size(), events) << "the notice's own reload raises no team event";
}

TEST_F(SocialCacheTest, HasNewMessageComparesTheLastOtherMessageWithTheMarker) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> list;  // user id, request id
        int marker;
        bool expected;
    };
    // In "seen" the player's own 11 is skipped, so the last message from someone else is 10, equal
    // to the marker, and nothing is new. In "unseen" that message is 12 against marker 10, so the
    // dot shows.
    const Case cases[] = {
        {"empty", {}, -1, false},
        {"seen", {{2000, 10}, {kMe, 11}}, 10, false},
        {"unseen", {{2000, 10}, {2000, 12}}, 10, true},
        {"only the player's own", {{kMe, 11}}, -1, false},
        {"no marker yet", {{2000, 10}}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache->listChatNewMessage.clear();
        for (auto [user, id] : c.list) cache->listChatNewMessage.push_back(Message(user, id));
        // Removes the key instead of storing -1, so the case covers a player who has no saved
        // marker at all.
        if (c.marker == -1)
            engine::Prefs::DeleteKey(SocialDataManager::kLastSeenKey);
        else
            engine::Prefs::SetInt(SocialDataManager::kLastSeenKey, c.marker);
        EXPECT_EQ(SocialDataManager::HasNewMessage(), c.expected);
    }
    // Seeing the chat takes the marker from the current list.
    cache->listCurrentChatMessage = {Message(2000, 20), Message(kMe, 21)};
    // The current list ends with the player's own 21, yet 20 is stored, because the marker follows
    // the last message from someone else. The new list ends at 20 too, so nothing counts as
    // unseen.
    cache->listChatNewMessage = {Message(2000, 20)};
    SocialDataManager::SetLastSeenMsgOfFriend();
    EXPECT_EQ(SocialDataManager::GetSavedLastSeenMsgOfFriend(), 20);
    EXPECT_FALSE(SocialDataManager::HasNewMessage());
}

TEST_F(SocialCacheTest, LogoutEmptiesBothLists) {
    // As the first list received, this message enters both lists, so logout has something to clear
    // in each.
    EventManager::RaiseGetChatCurrentMsgEvent({Message(2000, 1)});
    EventManager::RaiseLogoutEvent();
    EXPECT_TRUE(cache->listCurrentChatMessage.empty());
    EXPECT_TRUE(cache->listChatNewMessage.empty());
}

}  // namespace
}  // namespace game
