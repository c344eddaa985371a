/*
 * Tests how EventManager::FreshUsersData refreshes the author details in a list of chat messages.
 * It sends one request for the profiles of the authors; the reply is copied into the matching
 * messages, stored in GameSetting::DicProfile and announced through onGetChatCurrentMsgEvent. The
 * server component holds requests back, so each test calls FreshUsersData first and then settles
 * the request with Answer or Fail. Replies that are refused, failed or malformed must change
 * neither the messages nor the stored profiles and must raise nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/social/MessageData.h"
#include "game/startup/APIServerManager.h"
#include "tests/support/FreshState.h"

namespace game {
namespace {

class FreshUsersDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        server = engine::GameObject::Create("server")->AddComponent<APIServerManager>();
        // Requests wait here instead of going out, so a test can inspect them and play the
        // server's part.
        server->HoldUnsent(true);
        GameSetting::DicProfile.clear();
        EventManager::onGetChatCurrentMsgEvent.Clear();
        EventManager::onGetChatCurrentMsgEvent +=
            EventManager::OnGetChatCurrentMsgEvent(this, &FreshUsersDataTest::OnMessages);
        // User 7 wrote the first and last message and user 3 the middle one. This gives the tests
        // a repeated author and an index, 1, that belongs to user 3 alone.
        for (int user : {7, 3, 7}) {
            auto m = std::make_shared<MessageData>();
            m->user_id = user;
            m->fullname = "old";
            messages.push_back(m);
        }
    }
    void TearDown() override {
        // The subscribed delegate points to this fixture, which is destroyed after the test, so it
        // must not stay in the static list.
        EventManager::onGetChatCurrentMsgEvent.Clear();
        testsupport::ClearState();
    }
    void OnMessages(const MessageDataList& datas) {
        ++raises;
        raisedCount = datas.size();
    }
    APIServerManager* server = nullptr;
    MessageDataList messages;
    int raises = 0;
    std::size_t raisedCount = 0;
};

TEST_F(FreshUsersDataTest, AsksForEachAuthorOnceInOrderOfFirstAppearance) {
    EventManager::FreshUsersData(messages);
    ASSERT_EQ(server->SentRequests().size(), 1u);
    const APIBase& request = *server->SentRequests()[0].request;
    EXPECT_EQ(request._protocol(), "user_data_get_list_id");
    // The authors 7, 3, 7 shrink to [7,3]: the repeat is dropped and the order is kept, not
    // sorted.
    EXPECT_EQ(request.GetPostData(), (APIBase::Form{{"user_ids", "[7,3]"}}));
}

TEST_F(FreshUsersDataTest, ReplyUpdatesOnlyTheMessagesOfTheProfilesItCarries) {
    EventManager::FreshUsersData(messages);
    server->Answer(
        R"({"status":"0","data":{"3":{"avatar_id":4,"fullname":"Ann","avatar_frame":2,"avatar_url":"u3"}}})");
    EXPECT_EQ(messages[1]->fullname, "Ann");
    EXPECT_EQ(messages[1]->avatar_id, 4);
    EXPECT_EQ(messages[1]->avatar_frame, 2);
    EXPECT_EQ(messages[1]->avatar_url, "u3");
    EXPECT_EQ(messages[0]->fullname, "old");
    EXPECT_EQ(messages[2]->fullname, "old");
    // One reply raises the event once and passes the whole list of three messages, although only
    // one of them was updated.
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(raisedCount, 3u);
    ASSERT_EQ(GameSetting::DicProfile.count(3), 1u);
    EXPECT_EQ(GameSetting::DicProfile[3].fullname, "Ann");
}

TEST_F(FreshUsersDataTest, MissingProfileMembersKeepTheirDefaults) {
    EventManager::FreshUsersData(messages);
    server->Answer(R"({"status":"0","data":{"7":{"fullname":"Bo"}}})");
    EXPECT_EQ(messages[0]->fullname, "Bo");
    EXPECT_EQ(messages[0]->avatar_id, 0);
    EXPECT_EQ(messages[2]->fullname, "Bo");
}

TEST_F(FreshUsersDataTest, FailedStatusOrFailedRequestChangesNothing) {
    EventManager::FreshUsersData(messages);
    // The reply carries a usable profile, but a status other than "0" means it is ignored. The log
    // capture starts only after it, so the "fail" line comes from the failed request below.
    server->Answer(R"({"status":"1","data":{"3":{"fullname":"Ann"}}})");
    engine::LogCapture log;
    EventManager::FreshUsersData(messages);
    server->Fail(0, "no network");
    EXPECT_TRUE(log.Contains("fail"));
    EXPECT_EQ(messages[1]->fullname, "old");
    EXPECT_EQ(raises, 0);
    EXPECT_TRUE(GameSetting::DicProfile.empty());
}

TEST_F(FreshUsersDataTest, MalformedProfilesAreLoggedAndLeaveTheOldProfiles) {
    GameSetting::DicProfile[9].fullname = "kept";
    // The replies go wrong at different depths: a list in place of the profile object, a user id
    // that is not a number, and text where avatar_id needs a number. Each is logged once, and the
    // profile stored under 9 survives, so a bad reply does not replace the old profiles.
    for (const char* reply : {R"({"status":"0","data":[1,2]})", R"({"status":"0","data":{"x":{}}})",
                              R"({"status":"0","data":{"3":{"avatar_id":"four"}}})"}) {
        engine::LogCapture log;
        EventManager::FreshUsersData(messages);
        server->Answer(reply);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << reply;
    }
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(GameSetting::DicProfile.size(), 1u);
    EXPECT_EQ(messages[1]->avatar_id, 0);
}

}  // namespace
}  // namespace game
