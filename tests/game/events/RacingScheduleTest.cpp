// The racing event's server records and saved records: which current-event replies are taken (by kind,
// goal row and the server clock, in three time zones), what a taken one stores, the per-event record
// text with its log entry and the full push's copy of the dictionary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/io/Prefs.h"
#include "game/data/DataSyncUtils.h"
#include "tests/game/events/RacingTestKit.h"

namespace game {
namespace {

using racingtest::FromNow;
using racingtest::Racing;

// Changes the time zone of the whole process for one scope. Restoring in the destructor also
// covers a test that leaves early on a failed ASSERT.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // Copied into a string before setenv(), which may invalidate the pointer getenv()
        // returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again, so that local time conversions follow the new zone.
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
    // Empty when TZ was not set, which is different from set to an empty text: the first is undone
    // with unsetenv(), the second by writing the empty text back.
    std::optional<std::string> previous_;
};

// A current-event reply with one event that began a minute ago and ends in two days. Only the
// kind, the show time and the id vary, so a refusal can be traced to one of them; `showFrom` goes
// in as raw text and may be unreadable.
std::string Event(int kind, const std::string& showFrom, int id = 21) {
    return R"([{"id":)" + std::to_string(id) + R"(,"id_event":)" + std::to_string(kind) +
           R"(,"status":1,"time_show_to":")" + FromNow(3 * 86400) + R"(","time_show_from":")" + showFrom +
           R"(","time_from":")" + FromNow(-60) + R"(","time_to":")" + FromNow(2 * 86400) +
           R"(","max_user":50}])";
}

class RacingRecords : public racingtest::RacingWorld {};

TEST_F(RacingRecords, ACurrentEventIsTakenByItsKindsGoalRowAndTheServerClock) {
    struct Case {
        const char* name;
        const char* tz;
        std::string data;
        bool dropGoalOfKind3;
        bool taken;
    };
    // POSIX writes these offsets with the sign reversed: "<+07>-7" lies seven hours east of UTC
    // and "<-05>5" five hours west. The show times are one minute either side of the clock, so
    // mixing local time with server time would shift them by hours and turn the result round.
    const Case cases[] = {
        {"no event", "UTC0", "[]", false, false},
        {"the server's none", "UTC0", Event(-1, FromNow(-60)), false, false},
        {"kind 0", "UTC0", Event(0, FromNow(-60)), false, false},
        {"kind 1", "UTC0", Event(1, FromNow(-60)), false, true},
        {"kind 2", "UTC0", Event(2, FromNow(-60)), false, true},
        {"kind 3", "UTC0", Event(3, FromNow(-60)), false, true},
        {"kind 4", "UTC0", Event(4, FromNow(-60)), false, true},
        {"kind 5", "UTC0", Event(5, FromNow(-60)), false, false},
        {"kind 3 without its goal row", "UTC0", Event(3, FromNow(-60)), true, false},
        {"shown a minute ago, east", "<+07>-7", Event(1, FromNow(-60)), false, true},
        {"shown a minute ago, west", "<-05>5", Event(1, FromNow(-60)), false, true},
        {"shown in a minute, east", "<+07>-7", Event(1, FromNow(60)), false, false},
        {"shown in a minute, west", "<-05>5", Event(1, FromNow(60)), false, false},
        {"unreadable show time", "UTC0", Event(1, "soon"), false, false},
        {"a text kind", "UTC0", R"([{"id":21,"id_event":"x"}])", false, false},
        {"an object, not a list", "UTC0", R"({"id":21})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp() and TearDown() once around the whole test, so each case
        // rebuilds the world itself and starts without the last one's records or login.
        TearDown();
        SetUp();
        // Declared inside the loop, so the old zone is back before the next case. The reply texts
        // were built earlier in the process's own zone and are read in this one.
        TimeZone zone(c.tz);
        // Keeps only the first two goal rows, so kind 3 has none left.
        if (c.dropGoalOfKind3) config->tableEventRacingGoal.datas.resize(2);
        // An older race, already over, gives a refused reply something to leave alone: id 3 and
        // its end an hour ago must survive, while a taken reply brings id 21 and an end two days
        // ahead.
        Running(3, 2, -7200, -3600);
        const std::string end = Racing::TimeEnd();
        StartServer();
        gameServer->SetClock([] { return std::string(racingtest::kNow); });
        Script("event_racing_get_current", "0", c.data);
        LogIn();
        EXPECT_EQ(Racing::isLoadEventDone, c.taken);
        EXPECT_EQ(Racing::ID(), c.taken ? 21 : 3);
        EXPECT_EQ(Racing::TimeEnd() != end, c.taken) << "the schedule changes only with a taken reply";
    }
}

TEST_F(RacingRecords, ATakenEventStoresItsScheduleAndAFreshRecord) {
    // A record of 40 points under event 3. The reply brings event 21, and since records are kept
    // by event id, the new one starts at zero without touching this one.
    store().SaveEventRacingState(ModelEventRacingData(3, 40, 1, 0, 1, 1, 0));
    StartServer();
    gameServer->SetClock([] { return std::string(racingtest::kNow); });
    Script("event_racing_get_current", "0", Event(4, FromNow(-60)));
    LogIn();
    ASSERT_TRUE(Racing::isLoadEventDone);
    EXPECT_EQ(Racing::IDEvent(), 4);
    EXPECT_EQ(Racing::TimeShowFrom(), FromNow(-60));
    EXPECT_EQ(Racing::TimeStart(), FromNow(-60));
    // The end and the last show time lie a day apart, so storing one in place of the other would
    // fail here.
    EXPECT_EQ(Racing::TimeEnd(), FromNow(2 * 86400));
    EXPECT_EQ(Racing::TimeShowTo(), FromNow(3 * 86400));
    EXPECT_EQ(Racing::ScoreERCurrent(), 0) << "event 21 starts from zero";
    EXPECT_EQ(Racing::JoinEvent(), 0);
    EXPECT_TRUE(Racing::CanPlayEvent());
    EXPECT_EQ(store().GetEventRacingData(3).Score, 40) << "the earlier event's record stays";
}

TEST_F(RacingRecords, EachEventIsOneRecordUnderShortNamesSavedWholeAndLoggedOneByOne) {
    ModelEventRacingData record(12, 40, 1, 0, 0, 0, 0);
    store().SaveEventRacingState(record);
    // Compared as exact text, so a renamed key, which would leave the values in existing saves
    // unread, fails here.
    const std::string text =
        R"({"12":{"id":12,"sc":40,"cs":1,"scnp":0,"je":0,"ftsi":0,"cbrt":0,"scold":0,"jelb":0}})";
    EXPECT_EQ(engine::Prefs::GetString("event_racing"), text);
    // The log keeps one child for each event id, holding that record as an object. The full push
    // instead carries the whole dictionary as one string, which is why the quotes in the text
    // searched for below are escaped.
    const auto* entry = DataSyncUtils::dictDataSync().Find("event_racing");
    ASSERT_TRUE(entry && entry->ch);
    ASSERT_NE(entry->ch->Find("12"), nullptr);
    EXPECT_EQ(entry->ch->Find("12")->dump(),
              R"({"id":12,"sc":40,"cs":1,"scnp":0,"je":0,"ftsi":0,"cbrt":0,"scold":0,"jelb":0})");
    EXPECT_NE(DataSyncUtils::ToJson().find(R"("event_racing":{"ch":"{\"12\":)"), std::string::npos)
        << "the full push carries the dictionary text";

    // An id never saved reads as a zero record and is not stored by reading.
    EXPECT_EQ(store().GetEventRacingData(40), ModelEventRacingData(40));
    // The saved text and the single log child are unchanged, so the lookup of 40 made no entry.
    EXPECT_EQ(engine::Prefs::GetString("event_racing"), text);
    EXPECT_EQ(entry->ch->size(), 1u);

    // A setter stores, saves and logs the current event's record.
    Running(40, 1);
    // The setter has no id argument: it writes to the event that Running() has just made current,
    // which gives 40 its first record and the log its second child.
    Racing::FirstTimeShowIntro(1);
    EXPECT_NE(engine::Prefs::GetString("event_racing")
                  .find(R"("40":{"id":40,"sc":0,"cs":0,"scnp":0,"je":0,"ftsi":1)"),
              std::string::npos);
    EXPECT_EQ(DataSyncUtils::dictDataSync().Find("event_racing")->ch->size(), 2u);

    // A server copy drops the cache; an unreadable text reads as no records.
    store().LoadAllDatas("{}", "{}", "{}");
    // The record equals the one saved at the top although the cache is gone, so it was read back
    // from the prefs text.
    EXPECT_EQ(store().GetEventRacingData(12), record);
    // Written behind the store's back, so it counts only after the next load has dropped the
    // cached records.
    engine::Prefs::SetString("event_racing", "{broken");
    store().LoadAllDatas("{}", "{}", "{}");
    EXPECT_EQ(store().GetEventRacingData(12), ModelEventRacingData(12));
}

}  // namespace
}  // namespace game
