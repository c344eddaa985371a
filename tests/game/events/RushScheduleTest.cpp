// The emergency rush's server records and saved records: the per-event record dictionary, the payload
// texts, and what each schedule reply stores, taken along the game's road (the login asks for it) from
// the local server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/io/Prefs.h"
#include "game/data/DataSyncUtils.h"
#include "tests/game/events/RushTestKit.h"

namespace game {
namespace {

using rushtest::FromNow;
using rushtest::Rush;

// Checks what the client stores from schedule and join replies, and the exact texts it saves and
// sends. TimeZone switches the process's zone for one scope, so that the same reply can be read
// east and west of UTC; its destructor puts the former setting back, so instances must end in
// reverse order of creation. The record tests write through the store and then reload it, to prove
// that the values come from the preference entry and not from the cache. The schedule tests script
// or schedule a reply before LogIn, since the login fetches it and joins a rush that it takes.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library's time functions take up the changed variable.
        tzset();
    }
    ~TimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // No value means TZ was not set before, so the destructor removes it again.
    std::optional<std::string> previous_;
};

class RushRecords : public rushtest::RushWorld {};

TEST_F(RushRecords, EachEventIsOneRecordUnderShortNamesSavedWholeAndLoggedOneByOne) {
    // The differing values show where each argument lands: 120 in bsco, 340 in sctt, 5 in rbs and
    // 9 in rbt. Two swapped arguments would change the saved text.
    ModelEventEmergencyRush record(12, 120, 340, 0, 0, 1, 5, 9, 0, 0, 0);
    record.JoinEventLeaderBoard = 3;
    store().SaveEventEmergencyRushState(record);
    EXPECT_EQ(
        engine::Prefs::GetString("EventEmergencyRush"),
        R"({"12":{"id":12,"sctt":340,"cs":0,"scnp":0,"je":1,"ftsi":0,"bsco":120,"jelb":3,"crb":0,"crt":0,"rbs":5,"rbt":9}})");
    // Saving a second event must add to the dictionary and leave record 12 in it.
    store().SaveEventEmergencyRushState(ModelEventEmergencyRush(13));
    EXPECT_NE(engine::Prefs::GetString("EventEmergencyRush").find(R"(,"13":{"id":13,)"), std::string::npos);

    const auto* entry = DataSyncUtils::dictDataSync().Find("EventEmergencyRush");
    // Asserted first because the next lines go through both pointers.
    ASSERT_TRUE(entry && entry->ch);
    EXPECT_EQ(entry->ch->size(), 2u) << "one change entry per record";
    EXPECT_EQ((*entry->ch->Find("12"))["rbt"], 9);

    // A server copy drops the cache: the records are read again from the preference entry.
    store().LoadAllDatas("{}", "{}", "{}");
    EXPECT_EQ(store().GetEventEmergencyData(12), record);
    // An id never saved reads as a zero record and is not stored by reading.
    EXPECT_EQ(store().GetEventEmergencyData(40), ModelEventEmergencyRush(40));
    // Searching for the quoted key keeps a 40 inside some value from matching.
    EXPECT_EQ(engine::Prefs::GetString("EventEmergencyRush").find("\"40\""), std::string::npos);

    // The reload is needed after damaging the text, as the cached records would otherwise still
    // answer.
    engine::Prefs::SetString("EventEmergencyRush", "{broken");
    store().LoadAllDatas("{}", "{}", "{}");
    EXPECT_EQ(store().GetEventEmergencyData(12), ModelEventEmergencyRush(12)) << "unreadable: no records";
}

TEST_F(RushRecords, PayloadsAreOneObjectEach) {
    // The extra parentheses are needed: the preprocessor would split the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ((ScroreEventEmergencyRushInfo{12, 150}.ToText()), R"({"event_id":12,"score":150})");
    EXPECT_EQ((ClaimRewardEmergencyRush{12, 0}.ToText()), R"({"id":12,"check_claim":0})");
}

struct ScheduleCase {
    const char* name;
    const char* tz;
    std::string status;
    std::string data;
    int wantId;        // "IDER" after the reply (before: 3)
    int wantHospital;  // "IDEvent" (before: 2)
    bool wantTaken;    // isLoadEventDone and the new window
};

// The event's id 21, the claim id 20 and the hospital number all differ, so a case shows which
// field was stored.
std::string Event(const std::string& from, int hospital = 4) {
    return R"([{"id":21,"id_event":)" + std::to_string(hospital) + R"(,"claim_event_id":20,"status":1,)" +
           R"("time_show_to":"","time_show_from":"","time_from":")" + from + R"(","time_to":")" +
           FromNow(86400) + R"(","max_user":50}])";
}

TEST_F(RushRecords, EachScheduleReplyStoresWhatItSays) {
    // In a TZ text the sign is reversed, so "<+07>-7" is seven hours ahead of UTC. A start read in
    // the wrong zone would be hours off, enough to make a rush a minute away look started or a
    // running one look unstarted.
    const std::vector<ScheduleCase> cases = {
        {"running", "UTC0", "0", Event(FromNow(-60)), 21, 4, true},
        {"running, east", "<+07>-7", "0", Event(FromNow(-60)), 21, 4, true},
        {"no event", "UTC0", "0", "[]", 3, 2, false},
        {"over: the event to claim", "UTC0", "1", Event(FromNow(-60)), 20, 2, false},
        {"starts in a minute, east", "<+07>-7", "0", Event(FromNow(60)), 3, 2, false},
        {"starts in a minute, west", "<-05>5", "0", Event(FromNow(60)), 3, 2, false},
        {"starts now", "UTC0", "0", Event(FromNow(0)), 3, 2, false},
        {"unreadable start", "UTC0", "0", Event("soon"), 3, 2, false},
        {"hospital 8", "UTC0", "0", Event(FromNow(-60), 8), 3, 2, false},
        {"hospital 0", "UTC0", "0", Event(FromNow(-60), 0), 3, 2, false},
        {"an object, not a list", "UTC0", "0", R"({"id":21})", 3, 2, false},
        {"a text id", "UTC0", "0", R"([{"id":"x","time_from":"2026/12/28 11:00:00"}])", 3, 2, false},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is already set up when the test begins, so each case tears that world down
        // and builds a new one, keeping hits and records from the case before out of its counts.
        TearDown();
        SetUp();
        TimeZone zone(c.tz);
        // An older event, 3 in hospital 2, which ended an hour ago, is stored first; a reply that
        // is turned down must leave those numbers as they are.
        Running(3, 2, -7200, -3600);
        // Cleared so that a 1 afterwards can only come from the reply.
        Rush::status = 0;
        const std::string end = Rush::TimeEnd();
        StartServer();
        gameServer->SetClock([] { return std::string(rushtest::kNow); });
        Script("event_emergency_get_current", c.status, c.data);
        LogIn();
        EXPECT_EQ(Rush::ID(), c.wantId);
        EXPECT_EQ(Rush::IDEvent(), c.wantHospital);
        EXPECT_EQ(Rush::isLoadEventDone, c.wantTaken);
        EXPECT_EQ(Rush::TimeEnd() != end, c.wantTaken) << "the window moves only with a running event";
        // Status becomes 1 for a running rush and also for reply status 1, where only the event to
        // claim is stored; an empty list leaves it 0.
        EXPECT_EQ(Rush::status, c.wantTaken || c.status != "0" ? 1 : 0);
        EXPECT_EQ(Hits("user_join_event_emergency"), c.wantTaken ? 1 : 0) << "a taken rush joins at once";
    }
}

TEST_F(RushRecords, TheAutomaticJoinIsRecordedOnlyWhenTheServerTakesIt) {
    StartServer();
    gameServer->SetClock([] { return std::string(rushtest::kNow); });
    gameServer->rush().Schedule(21, 1, FromNow(-60), FromNow(3600));
    // Scripted before the login, because the login sends the join by itself.
    Script("user_join_event_emergency", "1", "{}");
    LogIn();
    // Taking the rush and joining it are recorded apart: the refused join leaves the rush taken.
    EXPECT_TRUE(Rush::isLoadEventDone);
    EXPECT_EQ(Hits("user_join_event_emergency"), 1);
    EXPECT_EQ(Rush::JoinEvent(), 0) << "refused";
    EXPECT_TRUE(Rush::CanShowNoti()) << "an unjoined player sees the badge";

    // The next map load asks nothing more: the rush was taken.
    gameServer->Restore("user_join_event_emergency");
    // The join is sent again because the refusal left JoinEvent at 0.
    Rush::JoinGroupLoadMap();
    ASSERT_TRUE(PumpUntil([&] { return Rush::JoinEvent() == 1; }));
    const auto joins = Sent("user_join_event_emergency");
    // One refused join and one accepted; the size checks guard the indexing that follows.
    ASSERT_EQ(joins.size(), 2u);
    ASSERT_EQ(joins.back().fields.size(), 2u);
    EXPECT_EQ(joins.back().fields[0].first, "user_id");
    EXPECT_EQ(joins.back().fields[1], (std::pair<std::string, std::string>{"event_id", "21"}));
    EXPECT_EQ(joins.back().fields[0].second, std::to_string(DataLoginUtils::SyncUserId()));
}

}  // namespace
}  // namespace game
