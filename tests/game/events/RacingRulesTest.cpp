// The racing event's rules against the local server over loopback HTTP: the half-open windows and the
// level gate, points by kind, the pushes (nothing to send, offline, refused, failed, two in flight),
// the live and final boards with their fall-backs and the claim of the final-rank box.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/map/MapButtonController.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/events/RacingTestKit.h"

namespace game {
namespace {

using racingtest::FromNow;
using racingtest::Racing;

// Tests that need a server call Joined() first; the others write a race into the store with
// Running() and send nothing.
class RacingRules : public racingtest::RacingWorld {
protected:
    // Logged in to the local server, which runs race 12 of kind 1; the player joined it.
    void Joined() {
        // The clock and the schedule have to stand before LogIn(), because the login is what asks
        // the server for the current race.
        StartServer();
        gameServer->SetClock([] { return std::string(racingtest::kNow); });
        // Seen from kNow the race began an hour ago, ends in a day and stays on show a day longer,
        // so it is open for play when the player joins.
        gameServer->racing().Schedule(12, 1, FromNow(-3600), FromNow(-3600), FromNow(86400),
                                      FromNow(2 * 86400));
        LogIn();
        ASSERT_TRUE(Racing::isLoadEventDone);
        bool joined = false;
        // The reply arrives only while the world is pumped, so the test waits for the callback's
        // flag instead of reading a result at once.
        Racing::JoinGroup(false, [&] { joined = true; });
        ASSERT_TRUE(PumpUntil([&] { return joined; }));
        me = DataLoginUtils::SyncUserId();
    }
    // Counts requests that reached the server, so 0 proves that nothing was sent, not merely that
    // nothing was accepted.
    int Pushes() const { return Hits("event_racing_add_multi"); }
    // The server's own record of race 12, independent of the counters the client keeps.
    testserver::RacingServer::Player OnServer() const { return gameServer->racing().Find(12, me); }
    int me = 0;
};

TEST_F(RacingRules, TheWindowsAreHalfOpenOnTheServerClockAndClosedBelowTheLevel) {
    // `start` and `end` are seconds from kNow, handed to Running() as they are.
    struct Case {
        const char* name;
        int start, end;
        bool play, claim;
    };
    // With a start of 0 the clock equals the start and play is open; with an end of 0 it equals
    // the end, play is closed and the claim is open. Play therefore runs from the start up to but
    // not including the end, and the claim begins on that very second.
    const Case cases[] = {
        {"exactly at its start", 0, 60, true, false},
        {"exactly at its end", -60, 0, false, true},
        {"a second before", 1, 60, false, false},
        {"long over", -7200, -3600, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Running(12, 1, c.start, c.end);
        EXPECT_EQ(Racing::CanPlayEvent(), c.play);
        EXPECT_EQ(Racing::CanClaimGift(), c.claim);
    }
    Running(12, 1, -60, 60);
    EXPECT_TRUE(Racing::CanShowButton());
    EXPECT_TRUE(Racing::CanShowEventPopup());
    EXPECT_FALSE(Racing::CheckNonePoint());
    GameSetting::Open_event_Racing = 0;
    EXPECT_FALSE(Racing::CanShowButton()) << "the switch closes the button";
    EXPECT_TRUE(Racing::CanPlayEvent()) << "but not the race";
    GameSetting::Open_event_Racing = 1;
    // Only the start moves, to a minute ahead; the show time stays a minute back, so the race is
    // visible but not yet playable.
    store().SetString(DataEventRacing::kKeyTimeStart, FromNow(60));
    EXPECT_TRUE(Racing::CheckNonePoint()) << "announced, not started";

    // One level under the gate. CheckNonePoint() was true a moment ago with the same stored times,
    // so its change to false comes from the level alone.
    data->GetDataWorldmap(1).Level(config->tableLevelUnlockFeature.Level_unlock_EventRace - 1);
    for (bool (*window)() : {&EventRacingManager::CanShowButton, &EventRacingManager::CanShowEventPopup,
                             &EventRacingManager::CanPlayEvent, &EventRacingManager::CheckNonePoint})
        EXPECT_FALSE(window());
    // An ended race like those that allowed the claim above; only the level differs now.
    Running(12, 1, -7200, -60);
    EXPECT_FALSE(Racing::CanClaimGift()) << "below the level";
    // Gives the seconds left until a stored time; text that can't be read as a time gives -1.
    EXPECT_EQ(Racing::CountTime(FromNow(90)), 90);
    EXPECT_EQ(Racing::CountTime("tomorrow"), -1);
}

// `score` holds the points earned but not yet handed to a push, and ScoreERCurrent() the total
// already booked. AddScore() checks the joined mark and the kind but not the window; PushScore()
// does check the window.
TEST_F(RacingRules, PointsCountOnlyForTheStoredKindOnceJoined) {
    Running(12, 1);
    Racing::AddScore(1, 3);
    EXPECT_EQ(Racing::score, 0) << "before joining";
    Racing::JoinEvent(1);
    Racing::AddScore(2, 1);
    EXPECT_EQ(Racing::score, 0) << "another kind";
    Racing::AddScore(1, 3);
    EXPECT_EQ(Racing::score, 3);
    // Same id and kind, so the joined mark still applies and only the window has moved into the
    // past. The 3 points held grow by 2 to 5.
    Running(12, 1, -7200, -60);
    Racing::AddScore(1, 2);
    EXPECT_EQ(Racing::score, 5) << "counted after the end";
    // Outside the window the points stay in `score` and nothing is booked, hence the total of 0.
    Racing::PushScore();
    EXPECT_EQ(Racing::score, 5) << "but never pushed";
    EXPECT_EQ(Racing::ScoreERCurrent(), 0);
}

// A push moves `score` into the booked total and into the waiting count, ERScoreNeedPush(). Only a
// reply of status "0" clears what was waiting, so a lost or refused request costs no points.
TEST_F(RacingRules, PushesSendIncrementsAndKeepWhatTheServerHasNotTaken) {
    Joined();
    Racing::PushScore();
    // A request that should not happen can't be waited for, so the test gives a stray one time to
    // arrive before counting.
    PumpFor(100);
    EXPECT_EQ(Pushes(), 0) << "nothing with no points and nothing waiting";

    Online(false);
    Racing::AddScore(1, 7);
    Racing::PushScore();
    EXPECT_EQ(Racing::ScoreERCurrent(), 7);
    EXPECT_EQ(Racing::ERScoreNeedPush(), 7);
    EXPECT_EQ(Pushes(), 0);

    Online(true);
    // The 7 points waiting from the offline push and these 2 travel together in one request, as
    // the score of 9 below.
    Racing::AddScore(1, 2);
    Racing::PushScore();
    ASSERT_TRUE(PumpUntil([&] { return OnServer().pushes.size() == 1; }));
    const auto sent = Sent("event_racing_add_multi");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].fields.size(), 2u);
    EXPECT_EQ(sent[0].fields[0].first, "user_id");
    EXPECT_EQ(sent[0].fields[1],
              (std::pair<std::string, std::string>{"list_score", R"({"event_id":12,"score":9})"}));
    // The server records the push before the client has handled the reply, so the waiting count is
    // read only after more pumping.
    PumpFor(100);
    EXPECT_EQ(Racing::ERScoreNeedPush(), 0) << "cleared on \"0\"";
    EXPECT_EQ(Racing::ScoreERCurrent(), 9);

    // Refused, then failed: both keep the points for the next push.
    Script("event_racing_add_multi", "1", "{}");
    Racing::AddScore(1, 4);
    Racing::PushScore();
    ASSERT_TRUE(PumpUntil([&] { return Racing::ERScoreNeedPush() == 4; }));
    // An HTTP error with no body at all, unlike the refusal above, which was a well-formed reply.
    // The 4 waiting points and this 1 make 5, and the booked total goes from 9 to 14.
    server->Serve("/apix/event_racing_add_multi", testserver::Said(500, ""));
    Racing::AddScore(1, 1);
    Racing::PushScore();
    ASSERT_TRUE(PumpUntil([&] { return Racing::ERScoreNeedPush() == 5; }));
    EXPECT_EQ(Racing::ScoreERCurrent(), 14);

    // Two pushes in flight: each point reaches the server once.
    gameServer->Restore("event_racing_add_multi");
    // 5 points are still waiting, and 3 and 6 are added before any reply can come. The server held
    // 9, so it must end at 9 + 5 + 3 + 6 = 23; sending the waiting 5 with both pushes would give
    // 28.
    Racing::AddScore(1, 3);
    Racing::PushScore();
    Racing::AddScore(1, 6);
    Racing::PushScore();
    // Three, not five: the refused and the failed push were answered by scripted replies and left
    // no mark in the server's race record.
    ASSERT_TRUE(PumpUntil([&] { return OnServer().pushes.size() == 3; }));
    PumpFor(100);
    EXPECT_EQ(OnServer().score, 23);
    EXPECT_EQ(Racing::ScoreERCurrent(), 23);
    EXPECT_EQ(Racing::ERScoreNeedPush(), 0);
}

TEST_F(RacingRules, TheLiveBoardRanksByScoreAndFallsBackToTheHeldOne) {
    Joined();
    const auto map = engine::GameObject::Create("Map")->AddComponent<MapButtonController>();
    // Row() gives each row the rank 9, so the player's rank of 2 can only come from the place
    // after sorting: 30, then the two 20s in the order sent, then 5.
    Script("event_racing_get_leaderboard", "0",
           "[" + Row(91, 5) + "," + Row(me, 20) + "," + Row(92, 20) + "," + Row(93, 30) + "]");
    Racing::GetLeaderBoard(12, nullptr);
    ASSERT_TRUE(PumpUntil([] { return Racing::ListItemLeaderBoard.size() == 4; }));
    std::vector<int> order;
    for (const auto& row : Racing::ListItemLeaderBoard) order.push_back(row.user_id);
    EXPECT_EQ(order, (std::vector<int>{93, me, 92, 91})) << "ties keep the server's order";
    EXPECT_EQ(Racing::RankFinal, 2);
    EXPECT_EQ(Racing::JoinEventLeaderBoard(), 1);

    // A board without the player leaves the rank.
    Script("event_racing_get_leaderboard", "0", "[" + Row(91, 5) + "]");
    Racing::GetLeaderBoard(12, nullptr);
    ASSERT_TRUE(PumpUntil([] { return Racing::ListItemLeaderBoard.size() == 1; }));
    // The player isn't on this board, so the 2 from the previous one stands.
    EXPECT_EQ(Racing::RankFinal, 2);

    // Failing, the held board takes the player's own score and is ranked again.
    Script("event_racing_get_leaderboard", "0", "[" + Row(91, 5) + "," + Row(me, 1) + "]");
    Racing::GetLeaderBoard(12, nullptr);
    ASSERT_TRUE(PumpUntil([] { return Racing::ListItemLeaderBoard.size() == 2; }));
    // Raises the stored total far above the 1 in the held row, so the fall-back has to show 50 and
    // move the player from second to first.
    Racing::ScoreERCurrent(50);
    // Served directly because Script() answers with HTTP 200 whatever its status text says.
    server->Serve("/apix/event_racing_get_leaderboard", testserver::Said(500, ""));
    // The board has two rows before and after the failure, so its size can't tell when the
    // fall-back is done; the callback, which runs on failure too, can.
    bool fellBack = false;
    Racing::GetLeaderBoard(12, [&] { fellBack = true; });
    ASSERT_TRUE(PumpUntil([&] { return fellBack; }));
    EXPECT_EQ(Racing::ListItemLeaderBoard[0].user_id, me);
    EXPECT_EQ(Racing::ListItemLeaderBoard[0].score, 50);
    EXPECT_EQ(Racing::RankFinal, 1);

    // A reply of another shape changes nothing.
    Script("event_racing_get_leaderboard", "0", R"([{"user_id":"x"}])");
    // This endpoint has been asked several times already, so the wait compares with the count
    // before the call.
    const int before = Hits("event_racing_get_leaderboard");
    Racing::GetLeaderBoard(12, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Hits("event_racing_get_leaderboard") > before; }));
    PumpFor(100);
    EXPECT_EQ(Racing::ListItemLeaderBoard.size(), 2u);
    engine::Destroy(map->gameObject());
}

// The client's final board and the server's claim are separate steps: the board opens the claim,
// while the rank that picks the box comes with the claim's own reply.
TEST_F(RacingRules, TheFinalBoardKeepsTheServersOrderAndTheClaimGrantsOnce) {
    Joined();
    // With 9 points on the server's record the player stands between the rivals' 40 and 3, which
    // makes the rank 2 expected from the real claim.
    Racing::AddScore(1, 9);
    Racing::PushScore();
    ASSERT_TRUE(PumpUntil([&] { return OnServer().score == 9; }));
    gameServer->racing().AddRival(12, 91, "Dr. Maren", 40);
    gameServer->racing().AddRival(12, 92, "Nurse Ilka", 3);

    // Before the final board arrives a claim from the popup sends nothing.
    Running(12, 1, -7200, -60);
    Racing::CheckReward(true);
    PumpFor(100);
    EXPECT_EQ(Hits("event_racing_claiming_reward"), 0);

    // A day past the end scheduled in Joined(). Running() ended the race only in the client's
    // store, so the server's clock has to move as well.
    const std::string ended = FromNow(2 * 86400);
    gameServer->SetClock([ended] { return ended; });
    // Sent lowest score first, so a client that sorted the final board would put user 91 in front
    // instead of 92.
    Script("event_racing_get_leaderboard_final", "0",
           "[" + Row(92, 3) + "," + Row(me, 9) + "," + Row(91, 40) + "]");
    Racing::GetLeaderBoardFinal(12, nullptr);
    ASSERT_TRUE(PumpUntil([] { return Racing::GetRankFinal; }));
    EXPECT_EQ(Racing::ListItemLeaderBoard.front().user_id, 92) << "unsorted";
    Racing::GetLeaderBoardFinal(12, nullptr);
    PumpFor(100);
    EXPECT_EQ(Hits("event_racing_get_leaderboard_final"), 1) << "once a run";

    // The real server ranks the player second of three: box 2. Both rows press; one grant.
    gameServer->Restore("event_racing_claiming_reward");
    const int gems = data->m_DataCurrency().CurrentGem();
    // Both presses come before any pumping, so the first can't have been answered when the second
    // is made.
    Racing::CheckReward(true);
    Racing::CheckReward(true);
    ASSERT_TRUE(PumpUntil([] { return Racing::ClaimBoxRankTop() == 1; }));
    PumpFor(100);
    EXPECT_EQ(Hits("event_racing_claiming_reward"), 1) << "one claim in flight";
    ASSERT_TRUE(Racing::_itemRanking.has_value());
    EXPECT_EQ(Racing::_itemRanking->rank, 2);
    // Box lists start at index 0, so rank 2 takes element 1.
    const int box2 = Racing::GetRewardTopBoxData()[1].Rewards[0].quantity;
    EXPECT_EQ(data->m_DataCurrency().CurrentGem(), gems + box2);
    // Once the first claim is finished a press does send again, as the second hit shows; the grant
    // is held back when the reply is handled.
    Racing::CheckReward(true);
    ASSERT_TRUE(PumpUntil([&] { return Hits("event_racing_claiming_reward") == 2; }));
    PumpFor(100);
    EXPECT_EQ(data->m_DataCurrency().CurrentGem(), gems + box2) << "claimed once";
}

// Each reply has the success status "0", so the refusal has to come from checking the row itself.
TEST_F(RacingRules, AnInvalidClaimGrantsNothing) {
    Joined();
    Running(12, 1, -7200, -60);
    // Set by hand because this test fetches no final board, and without one a claim sends nothing.
    Racing::isCanClaimReward = true;
    const int boxes = static_cast<int>(Racing::GetRewardTopBoxData().size());
    // Empties the box of rank 5 but leaves it in the list, so `boxes` still counts it and `boxes +
    // 1` is the first rank past the end.
    config->tableEventRacingReward.TopBox[4].Rewards.clear();
    struct Case {
        const char* name;
        std::string data;
    };
    const Case cases[] = {
        {"no rank", "[]"},
        {"rank 0", R"([{"rank":0,"id_event":1,"is_claimed":0}])"},
        {"past the boxes", R"([{"rank":)" + std::to_string(boxes + 1) + R"(,"id_event":1,"is_claimed":0}])"},
        {"kind 0", R"([{"rank":1,"id_event":0,"is_claimed":0}])"},
        {"an empty box", R"([{"rank":5,"id_event":1,"is_claimed":0}])"},
        {"a rank of another kind", R"([{"rank":{"n":1},"id_event":1}])"},
    };
    const int gems = data->m_DataCurrency().CurrentGem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script("event_racing_claiming_reward", "0", c.data);
        const int before = Hits("event_racing_claiming_reward");
        Racing::CheckReward(true);
        // Waiting for the hit alone would be too early: the reply may still be unhandled, and the
        // next case's press would be dropped while a claim is in flight.
        ASSERT_TRUE(PumpUntil(
            [&] { return Hits("event_racing_claiming_reward") > before && !Racing::claimInFlight; }));
        EXPECT_FALSE(Racing::_itemRanking.has_value());
        EXPECT_EQ(Racing::ClaimBoxRankTop(), 0);
        EXPECT_EQ(data->m_DataCurrency().CurrentGem(), gems);
    }
}

}  // namespace
}  // namespace game
