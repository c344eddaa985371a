// The emergency rush's rules: the play window and the map's answers, the run scores of won rush levels
// and their pushes (offline, refused, failed, after the window), both boards and their fall-backs, the
// rank tiers and the claim request, against the local server over loopback HTTP.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/events/RushTestKit.h"

namespace game {
namespace {

using rushtest::FromNow;
using rushtest::Rush;

// Plays wins, pushes, board loads and claims through Rush and compares what the client keeps, what
// was sent and what the local server recorded. Tests that need the server call Joined() first,
// because a push, board or claim test needs an event that the login has taken and joined; the
// tests of the window, the map's answers and the reward tiers work on local state alone. Online,
// Script and Restore then change the connection or the replies midway. PumpUntil waits for a
// result that must come, while PumpFor gives time to pass where the point is that nothing happens.
class RushRules : public rushtest::RushWorld {
protected:
    // Logged in to the local server, which runs event 12 in hospital 1; the login took it and joined.
    void Joined() {
        // The clock and the event must be in place before LogIn, which asks for the schedule. With
        // the window from an hour before kNow to a day after it, the login finds the rush running.
        StartServer();
        gameServer->SetClock([] { return std::string(rushtest::kNow); });
        gameServer->rush().Schedule(12, 1, FromNow(-3600), FromNow(86400));
        LogIn();
        ASSERT_TRUE(Rush::isLoadEventDone);
        // The join has its own reply, which may come after the login is done, so it is pumped for.
        ASSERT_TRUE(PumpUntil([] { return Rush::JoinEvent() == 1; }));
        me = DataLoginUtils::SyncUserId();
    }
    // Counts requests that arrived, whatever the answer: a refused push and one answered with 500
    // both count.
    int Pushes() const { return Hits("event_emergency_add_multi"); }
    // Returns a copy, so a waiting loop has to call it again each time to see the server's new
    // state.
    testserver::RushServer::Player OnServer() const { return gameServer->rush().Find(12, me); }
    // The rank sent is 9 in each row, so a rank of 1 seen later was worked out by the client from
    // the scores.
    std::string Row(int user, int score) const {
        return R"({"user_id":)" + std::to_string(user) + R"(,"score":)" + std::to_string(score) +
               R"(,"rank":9,"fullname":"","avatar_id":1,"avatar_frame":1,"avatar_url":"","is_claimed":0})";
    }
    // Zero until Joined() has run; rows and server look-ups for this player belong after it.
    int me = 0;
};

TEST_F(RushRules, TheWindowIsHalfOpenOnTheServerClock) {
    struct Case {
        const char* name;
        std::string start, end;
        bool open;
    };
    const Case cases[] = {
        {"at its start", FromNow(0), FromNow(60), true},     {"at its end", FromNow(-60), FromNow(0), false},
        {"a second before", FromNow(1), FromNow(60), false}, {"no start", "", FromNow(60), false},
        {"unreadable end", FromNow(-60), "tomorrow", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the cases at the edges leave not one second to spare.
        TimeUtils::SyncServerTime(rushtest::At(rushtest::kNow));
        EXPECT_EQ(Rush::CheckTimeToTime(c.start, c.end), c.open);
    }
    EXPECT_EQ(Rush::CountTime(""), -1);
    EXPECT_EQ(Rush::CountTime(FromNow(90)), 90);
    // A past time counts on below zero instead of stopping there.
    EXPECT_EQ(Rush::CountTime(FromNow(-5)), -5);
}

TEST_F(RushRules, TheMapsAnswersFollowTheSwitchTheLevelAndTheClaims) {
    EXPECT_TRUE(Rush::CanShowNoti()) << "not joined, even without any event";
    EXPECT_FALSE(Rush::CanShowButton());
    EXPECT_FALSE(Rush::CanAutoShowPopupEmergencyRushManager());

    Running();
    // With an argument these accessors store the value, without one they read it.
    Rush::JoinEvent(1);
    EXPECT_TRUE(Rush::CanShowButton());
    EXPECT_FALSE(Rush::CanShowNoti()) << "joined and playing";
    config->tableGameConfig.Open_EmergencyRush = 0;
    EXPECT_FALSE(Rush::CanShowButton());
    config->tableGameConfig.Open_EmergencyRush = 1;
    // The window is still open here, so status alone takes the button away.
    Rush::status = 0;
    EXPECT_FALSE(Rush::CanShowButton());
    EXPECT_FALSE(Rush::CanClaimGift());

    // The window closed 60 seconds ago, so the questions turn from playing to claiming.
    Running(12, 1, -7200, -60);
    EXPECT_TRUE(Rush::CanClaimGift());
    EXPECT_TRUE(Rush::CanShowNoti()) << "over with a claim left";
    // Each board has its own claim flag, and the gift is gone only when both are set.
    Rush::ClaimRewardBest(1);
    EXPECT_TRUE(Rush::CanClaimGift()) << "one board still to claim";
    Rush::ClaimRewardTotal(1);
    EXPECT_FALSE(Rush::CanClaimGift());
    data->GetDataWorldmap(1).Level(config->tableGameConfig.LevelShowEventEmergencyRush - 1);
    // One claim is opened again, so that only the level, one below the event's, can make the next
    // answer false.
    Rush::ClaimRewardTotal(0);
    EXPECT_FALSE(Rush::CanClaimGift()) << "below the event's level";
    EXPECT_FALSE(Rush::CanAutoShowPopupEmergencyRushManager());
}

TEST_F(RushRules, EachRunCountsOnceAndWaitsUntilTheServerTakesIt) {
    Joined();
    Rush::AddScore(0);
    Online(false);
    Rush::AddScore(10);
    // Offline, the push still books the run into the saved total, best and waiting score, but
    // sends nothing. Runs of 10 and 20 give total 30, best 20 and waiting 30.
    Rush::PushScore(nullptr);
    Rush::AddScore(20);
    Rush::PushScore(nullptr);
    EXPECT_EQ(Rush::TotalScore(), 30);
    EXPECT_EQ(Rush::BestScore(), 20);
    EXPECT_EQ(Rush::ScoreNeedPush(), 30);
    EXPECT_EQ(Pushes(), 0);

    Online(true);
    bool done = false;
    Rush::PushScore([&] { done = true; });
    // A second win pushed while the first push is in flight sends only its own run.
    Rush::AddScore(5);
    // If this push carried the waiting 30 again, the server would end at 65 instead of 35.
    Rush::PushScore(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return done && OnServer().pushes.size() == 2; }));
    // The two pushes are in flight together, so the server may take them in either order.
    auto sent = Sent("event_emergency_add_multi");
    ASSERT_EQ(sent.size(), 2u);
    if (sent[0].fields[1].second.find("\"score\":30") == std::string::npos) std::swap(sent[0], sent[1]);
    EXPECT_EQ(sent[0].fields[0].first, "user_id");
    EXPECT_EQ(sent[0].fields[1],
              (std::pair<std::string, std::string>{"list_score", R"({"event_id":12,"score":30})"}));
    std::vector<int> pushes = OnServer().pushes;
    // Sorting through reverse iterators puts the larger push first, whichever arrived first.
    std::sort(pushes.rbegin(), pushes.rend());
    EXPECT_EQ(pushes, (std::vector<int>{30, 5}));
    EXPECT_EQ(OnServer().total, 35);
    EXPECT_EQ(Rush::TotalScore(), 35);
    // The best stays 20: the 30 that was sent is the sum of two runs, not one run.
    EXPECT_EQ(Rush::BestScore(), 20);
    EXPECT_EQ(Rush::ScoreNeedPush(), 0);
    EXPECT_EQ(Rush::score, 0);
}

TEST_F(RushRules, ARefusedOrFailedPushKeepsItsScoreForTheNext) {
    Joined();
    // Reply status 1 means refused, although the HTTP request itself succeeds.
    Script("event_emergency_add_multi", "1", "{}");
    bool done = false;
    Rush::AddScore(15);
    Rush::PushScore([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; })) << "a reply goes on, whatever its status";
    EXPECT_EQ(Rush::ScoreNeedPush(), 15);

    server->Serve("/apix/event_emergency_add_multi", testserver::Said(500, ""));
    done = false;
    Rush::AddScore(4);
    Rush::PushScore([&] { done = true; });
    // The callback must not fire here, so the wait is on the request's arrival; the extra pumping
    // then gives the 500 reply time to be handled.
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 2; }));
    PumpFor(200);
    EXPECT_FALSE(done) << "a failed push ends the chain";
    EXPECT_EQ(Rush::ScoreNeedPush(), 19);

    gameServer->Restore("event_emergency_add_multi");
    // No new run is added: the waiting 15 + 4 = 19 goes out as one push.
    Rush::PushScore(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !OnServer().pushes.empty(); }));
    EXPECT_EQ(OnServer().pushes, (std::vector<int>{19}));
    EXPECT_EQ(Rush::TotalScore(), 19);
    EXPECT_EQ(Rush::ScoreNeedPush(), 0);
}

TEST_F(RushRules, AWinAfterTheWindowWaitsInMemoryAndAnUnjoinedWinAddsNothing) {
    Running(12, 1, -7200, -60);
    Rush::AddScore(25);
    EXPECT_EQ(Rush::score, 0) << "not joined";
    Rush::JoinEvent(1);
    Rush::AddScore(25);
    bool done = false;
    Rush::PushScore([&] { done = true; });
    // The callback has already run when PushScore returns, without pumping, as no reply is
    // awaited.
    EXPECT_TRUE(done);
    EXPECT_EQ(Rush::score, 25);
    EXPECT_EQ(Rush::TotalScore(), 0);
    EXPECT_EQ(Rush::ScoreNeedPush(), 0);
}

TEST_F(RushRules, BoardsRankByScoreKeepingTheServersOrderAmongTies) {
    Joined();
    // A rank set beforehand shows whether the best board's reply, which lacks this player, touches
    // it.
    Rush::RankBestScore(4);
    Script("event_emergency_get_leaderboard", "0",
           "[" + Row(5, 100) + "," + Row(me, 300) + "," + Row(7, 100) + "," + Row(8, 300) + "]");
    Script("event_emergency_get_best_score", "0", "[" + Row(5, 100) + "," + Row(7, 90) + "]");
    bool total = false, best = false;
    Rush::GetLeaderBoardTotal(12, [&] { total = true; });
    Rush::GetLeaderBoardBest(12, [&] { best = true; });
    ASSERT_TRUE(PumpUntil([&] { return total && best; }));
    std::vector<int> order;
    for (const auto& row : Rush::ListItemLeaderBoardTotal) order.push_back(row.user_id);
    // The two rows with 300 come first and the two with 100 after, each pair in the order
    // received, so the sort has to be stable.
    EXPECT_EQ(order, (std::vector<int>{me, 8, 5, 7}));
    EXPECT_EQ(Rush::RankTotalScore(), 1);
    // The board's 300 replaces the local total, which was 0.
    EXPECT_EQ(Rush::TotalScore(), 300);
    EXPECT_EQ(Rush::RankBestScore(), 4) << "not on the best board: the rank stays";
    EXPECT_EQ(Rush::JoinEventLeaderBoard(), 2);
    // Ranks are saved with the record: a restart still knows them.
    store().LoadAllDatas();
    EXPECT_EQ(Rush::RankTotalScore(), 1);

    // A reply of another shape changes nothing and ends the chain.
    Script("event_emergency_get_leaderboard", "0", R"({"rows":1})");
    total = false;
    Rush::GetLeaderBoardTotal(12, [&] { total = true; });
    PumpFor(300);
    EXPECT_FALSE(total);
    EXPECT_EQ(Rush::ListItemLeaderBoardTotal.size(), 4u);

    // Offline the cached total board takes the local total and goes on.
    Online(false);
    Rush::TotalScore(50);
    Rush::GetLeaderBoardTotal(12, [&] { total = true; });
    EXPECT_TRUE(total);
    order.clear();
    for (const auto& row : Rush::ListItemLeaderBoardTotal) order.push_back(row.user_id);
    // With 50 points the player's own row drops from first to last, so the cached rows are sorted
    // again.
    EXPECT_EQ(order, (std::vector<int>{8, 5, 7, me}));
}

TEST_F(RushRules, RankTiersPickTheRewardRows) {
    // Both sides of the tier edges are covered: 1, 2 to 3, 4 to 10, 11 to 50, and 51 upwards. Rank
    // 0 gives -1, which must not be used as an index.
    const std::pair<int, int> tiers[] = {{0, -1}, {1, 0},  {2, 1},  {3, 1},  {4, 2},  {7, 2},
                                         {10, 2}, {11, 3}, {50, 3}, {51, 4}, {400, 4}};
    for (const auto& [rank, tier] : tiers) EXPECT_EQ(Rush::RankTier(rank), tier) << rank;
    // Five rows match tiers 0 to 4, so a tier can index either list.
    ASSERT_EQ(Rush::GetRewardDataBest().size(), 5u);
    ASSERT_EQ(Rush::GetRewardDataTotal().size(), 5u);
    EXPECT_EQ(Rush::GetRewardDataTotal()[0].Rewards.size(), 2u);
}

TEST_F(RushRules, TheClaimRequestNamesTheEventAndTheServerRecordsIt) {
    Joined();
    Rush::CheckReward();
    ASSERT_TRUE(PumpUntil([&] { return OnServer().claimed; }));
    const auto sent = Sent("event_emergency_claiming_reward");
    ASSERT_EQ(sent.size(), 1u);
    // The claim names the event as "id", where a push says "event_id", though both travel in the
    // list_score field.
    EXPECT_EQ(sent[0].fields[1],
              (std::pair<std::string, std::string>{"list_score", R"({"id":12,"check_claim":0})"}));
}

}  // namespace
}  // namespace game
