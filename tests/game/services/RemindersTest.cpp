// The reminders left on the device when the app goes to the background, their intent data, the launch
// report, the online time, and the desktop schedule file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/io/Prefs.h"
#include "game/core/EventManager.h"
#include "game/services/ReminderSchedule.h"
#include "tests/game/services/DeviceServicesKit.h"

namespace game {
namespace {

using namespace std::chrono;
using servicestest::DeviceServicesWorld;

// Builds a time on the local calendar without a time zone, so the expected dates do not depend on
// the zone of the machine that runs the tests.
LocalWallTime LocalAt(int year, unsigned month, unsigned day, int hour, int minute) {
    return local_days(
               year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))) +
           hours(hour) + minutes(minute);
}

// The starting point for the schedule tests: lives are full and the level is below the piggy
// bank's 25. A case then changes only the inputs it is about, and a reminder it finds comes from
// that change.
ReminderInputs Calm() {
    ReminderInputs in;
    in.currentHeart = in.maxHeart = 5;
    in.level = 10;
    in.localNow = LocalAt(2026, 3, 10, 12, 0);
    return in;
}

// Given to Plan as its pick function, it returns the bottom of each range, which makes the delays
// exact enough to compare.
int Lowest(int lo, int) { return lo; }

// Returns the first reminder with this number in plan order. Daily reminders share one number, so
// the test for those collects them itself.
std::optional<PlannedReminder> Find(const std::vector<PlannedReminder>& plan, LocalNotificationEnum number) {
    for (const PlannedReminder& r : plan)
        if (r.number == number) return r;
    return std::nullopt;
}

struct ScheduleCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(ReminderInputs&);
    LocalNotificationEnum number;
    double seconds;  // < 0: no such reminder
};

TEST(ReminderSchedule, DelaysFollowLivesUnlimitedLivesPiggyBankAndEvents) {
    // The rows sit on both sides of each limit. Unlimited lives with 3600 s left remind after 2700
    // s, that is 900 s before the end, and 3599 s is too short. The piggy bank includes its limit:
    // 3600 s gives a delay of 0. The events exclude theirs: 3601 s gives 3601 - 3600 = 1, while
    // 3600 s gives no reminder.
    const ScheduleCase cases[] = {
        {"3 of 5 lives wait the least", [](ReminderInputs& in) { in.currentHeart = 3; },
         LocalNotificationEnum::Heart_Refill_Full, 14400},
        {"0 of 10 lives", [](ReminderInputs& in) { in.currentHeart = 0, in.maxHeart = 10; },
         LocalNotificationEnum::Heart_Refill_Full, 18000},
        {"a tester", [](ReminderInputs& in) { in.currentHeart = 0, in.maxHeart = 10, in.isUserTest = true; },
         LocalNotificationEnum::Heart_Refill_Full, 120},
        {"full lives", [](ReminderInputs&) {}, LocalNotificationEnum::Heart_Refill_Full, -1},
        {"unlimited 3599 s", [](ReminderInputs& in) { in.infinityLeft = 3599; },
         LocalNotificationEnum::Heart_Infinite, -1},
        {"unlimited 3600 s", [](ReminderInputs& in) { in.infinityLeft = 3600; },
         LocalNotificationEnum::Heart_Infinite, 2700},
        {"piggy bank at level 24", [](ReminderInputs& in) { in.level = 24, in.piggyCountDown = 7200; },
         LocalNotificationEnum::Piggy_Bank, -1},
        {"piggy bank at level 25, 3599 s",
         [](ReminderInputs& in) { in.level = 25, in.piggyCountDown = 3599; },
         LocalNotificationEnum::Piggy_Bank, -1},
        {"piggy bank at level 25, 3600 s",
         [](ReminderInputs& in) { in.level = 25, in.piggyCountDown = 3600; },
         LocalNotificationEnum::Piggy_Bank, 0},
        {"racing 3600 s", [](ReminderInputs& in) { in.racingLeft = 3600; },
         LocalNotificationEnum::Event_Racing, -1},
        {"racing 3601 s", [](ReminderInputs& in) { in.racingLeft = 3601; },
         LocalNotificationEnum::Event_Racing, 1},
        {"season 3601 s", [](ReminderInputs& in) { in.seasonLeft = 3601; }, LocalNotificationEnum::Event_SPP,
         1},
        {"no season", [](ReminderInputs& in) { in.seasonLeft = -1; }, LocalNotificationEnum::Event_SPP, -1},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh inputs, so that changes do not add up along the table.
        ReminderInputs in = Calm();
        c.change(in);
        const auto found = Find(ReminderSchedule::Plan(in, Lowest), c.number);
        // A negative delay in the table asks for the absence of the reminder. The case must end
        // here, since there is no value to read below.
        if (c.seconds < 0) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_FALSE(found->atWallTime);
        EXPECT_DOUBLE_EQ(found->seconds, c.seconds);
    }
}

TEST(ReminderSchedule, TheSwitchOffSchedulesNothing) {
    ReminderInputs in = Calm();
    // With no lives left a refill reminder would be due, so the empty plan is the work of the
    // switch and not of calm inputs.
    in.currentHeart = 0;
    in.notificationsOn = false;
    EXPECT_TRUE(ReminderSchedule::Plan(in, Lowest).empty());
}

TEST(ReminderSchedule, FourteenDailyRemindersAtNineFromTomorrowWithTermsWrappingAt23) {
    ReminderInputs in = Calm();
    // At 23:30 nine o'clock has passed, so the first reminder falls on 11 March; fourteen days in
    // a row end on 24 March.
    in.localNow = LocalAt(2026, 3, 10, 23, 30);
    // The daily pick is the first draw: the top of its range, so the terms wrap at once.
    bool first = true;
    // The first draw is taken as the daily one only if its range starts at 10. The flag is held by
    // reference, so it stays shared even if the function is copied, and later draws get the bottom
    // of their range.
    const auto pick = [&first](int lo, int hi) {
        const bool daily = first && lo == 10;
        first = false;
        return daily ? hi : lo;
    };
    std::vector<PlannedReminder> daily;
    for (const PlannedReminder& r : ReminderSchedule::Plan(in, pick))
        if (r.number == LocalNotificationEnum::Push_Daily_Active) daily.push_back(r);
    // The terms run from 10 to 23, fourteen numbers for fourteen days. Starting at 23, the next is
    // 10 and the last is 22, so no term comes twice.
    ASSERT_EQ(daily.size(), 14u);
    EXPECT_TRUE(daily.front().atWallTime);
    EXPECT_EQ(daily.front().at, LocalAt(2026, 3, 11, 9, 0));
    EXPECT_EQ(daily.back().at, LocalAt(2026, 3, 24, 9, 0));
    EXPECT_EQ(daily[0].term, "PushLocal/Push23");
    EXPECT_EQ(daily[1].term, "PushLocal/Push10");
    EXPECT_EQ(daily[2].term, "PushLocal/Push11");
    EXPECT_EQ(daily[13].term, "PushLocal/Push22");
}

TEST(IntentData, ReadsTheNumberOrMinusOne) {
    // The enum's number itself is written into the data. Reminders already scheduled carry it, so
    // renumbering the enum would change what they mean when they are opened.
    EXPECT_EQ(DeviceNotification::IntentData(LocalNotificationEnum::Event_SPP), R"({"noti_enum":7})");
    const struct {
        std::optional<std::string> data;
        // Zero is a real reminder, so a missing number must be told apart from 0; it reads as
        // UnKnown, as broken or absent data does.
        LocalNotificationEnum expected;
    } cases[] = {
        {R"({"noti_enum":0})", LocalNotificationEnum::Heart_Refill_Full},
        {R"({"other":3})", LocalNotificationEnum::UnKnown},
        {"{not json", LocalNotificationEnum::UnKnown},
        {"", LocalNotificationEnum::UnKnown},
        {std::nullopt, LocalNotificationEnum::UnKnown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.value_or("<none>"));
        EXPECT_EQ(DeviceNotification::ReadIntentData(c.data), c.expected);
    }
}

class Reminders : public DeviceServicesWorld {
protected:
    // A frame is stepped before the manager is handed out, so the tests pause an app that is
    // already running.
    OnesignalManager* StartManager() {
        auto* manager = engine::GameObject::Create("OnesignalManager")->AddComponent<OnesignalManager>();
        Frames(1);
        return manager;
    }
};

TEST_F(Reminders, TheLaunchingReminderIsReportedOnceAndNoneWithoutOne) {
    DeviceNotification::GetLastLocalNotificationEnum();
    DeviceNotification::TrackLastLocalNotificationClick();
    EXPECT_TRUE(First("Notification_Clicked").empty()) << "no reminder opened the app";

    engine::LocalNotification opened;
    // The intent data is the only thing set on the opened reminder, so the reported type can come
    // from nowhere else.
    opened.intentData = DeviceNotification::IntentData(LocalNotificationEnum::Heart_Refill_Full);
    notifications->opened = opened;
    // The launching reminder is read first and then reported, the same order as in the run without
    // one above.
    EXPECT_EQ(DeviceNotification::GetLastLocalNotificationEnum(), LocalNotificationEnum::Heart_Refill_Full);
    DeviceNotification::TrackLastLocalNotificationClick();
    const auto clicks = First("Notification_Clicked");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(servicestest::ValueOf(clicks[0].params, "notification_type"), "Local");
    EXPECT_EQ(servicestest::ValueOf(clicks[0].params, "notification_enum"), "Heart_Refill_Full");
    EXPECT_EQ(servicestest::ValueOf(clicks[0].params, "notification_id"), "");
}

TEST_F(Reminders, GoingToTheBackgroundSchedulesAndComingBackCancels) {
    StartManager();
    int unreadEvents = 0;
    // The event is static and the handler writes to a local variable, so it must be unsubscribed
    // before this test returns.
    const EventManager::CheckNotiMessageAIHelp counter(this, &unreadEvents, [&] { ++unreadEvents; });
    EventManager::onCheckNotiMessageAIHelp.Subscribe(counter);
    engine::World::ApplicationPause(true);
    // The fourteen daily reminders are there whatever the player's state; lives or events may add
    // more.
    ASSERT_GE(notifications->scheduled.size(), 14u);
    for (const engine::LocalNotification& n : notifications->scheduled) {
        EXPECT_EQ(n.channel, "channel1");
        EXPECT_EQ(n.title, "Corvenna") << "an empty title shows the product's name";
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_FALSE(n.text.empty()) << n.intentData;
        // A text that still began with "PushLocal/" would be the bare key of a term, shown to the
        // player because no wording was found.
        EXPECT_NE(n.text.rfind("PushLocal/", 0), 0u) << "the term is authored: " << n.text;
    }
    engine::World::ApplicationPause(false);
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(unreadEvents, 1);
    EventManager::onCheckNotiMessageAIHelp.Unsubscribe(counter);

    // The list is empty at this point, so anything in it after the second pause would have been
    // scheduled with the switch off.
    engine::Prefs::SetInt("Open_Notification", 0);
    engine::World::ApplicationPause(true);
    EXPECT_TRUE(notifications->scheduled.empty()) << "the settings' switch is off";
}

TEST_F(Reminders, EachTripAddsOnlyTheTimeSinceTheLastReturn) {
    DateTime start;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat("2026/03/10 12:00:00", start));
    // The server clock is set to a known start, and the session's start is saved from that same
    // clock, so the elapsed time counts from zero.
    TimeUtils::SyncServerTime(start);
    engine::Prefs::SetString("session_play",
                             DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
    StartManager();
    // One step is one second of game time, so no real waiting is needed. The tolerance of 1 below
    // leaves room for the frame that StartManager steps.
    const auto advance = [](int seconds) {
        for (int i = 0; i < seconds; ++i) engine::World::Step(1.f);
    };
    advance(100);
    engine::World::ApplicationPause(true);
    EXPECT_NEAR(data->Model().common.GetInt("TimeOnline", 0), 100, 1);
    EXPECT_NEAR(engine::Prefs::GetInt("time_playingTemp", 0), 100, 1);
    engine::World::ApplicationPause(false);
    advance(50);
    engine::World::ApplicationPause(true);
    // The second trip adds 50 s to the stored 100 s. Adding the whole run again would give 100 +
    // 150 = 250.
    EXPECT_NEAR(data->Model().common.GetInt("TimeOnline", 0), 150, 1) << "the first 100 s count once";
    EXPECT_NEAR(engine::Prefs::GetInt("time_playingTemp", 0), 150, 1) << "the run's whole length";
}

class ScheduleFile : public DeviceServicesWorld {
protected:
    // Every schedule opened within a test uses this one path, which is how a second object can
    // find what the first one saved.
    std::string Path() const { return (folder / engine::FileNotifications::kFileName).string(); }
    static engine::LocalNotification At(engine::WallTime when, const std::string& text) {
        engine::LocalNotification n;
        n.text = text;
        n.intentData = DeviceNotification::IntentData(LocalNotificationEnum::Push_Daily_Active);
        n.fireTime = when;
        return n;
    }
    // A fixed moment, so whether a reminder is due does not depend on when the tests run. A test
    // that asks what is due must pass it to SetClock first.
    const engine::WallTime now = engine::WallTime(seconds(1'800'000'000));
};

TEST_F(ScheduleFile, IsKeptOverARestartAndEmptiedByCancelAll) {
    {
        // This object is gone before the next one opens the same path, so what the second finds
        // can only have come from the file.
        engine::FileNotifications first(Path());
        first.Schedule(At(now + hours(2), "later"));
        first.Schedule(At(now + hours(30), "tomorrow"));
    }
    engine::FileNotifications again(Path());
    ASSERT_EQ(again.Scheduled().size(), 2u);
    EXPECT_EQ(again.Scheduled()[1].text, "tomorrow");
    EXPECT_EQ(again.Scheduled()[1].fireTime, now + hours(30));
    // A new id must lie above those read back from the file; numbering from the start again could
    // give two reminders the same id.
    EXPECT_GT(again.Schedule(At(now, "new")), again.Scheduled()[1].id) << "ids go on after a restart";
    again.CancelAll();
    // Read through another new object, to show that the cancelling reached the file and not just
    // the memory.
    EXPECT_TRUE(engine::FileNotifications(Path()).Scheduled().empty());
}

TEST_F(ScheduleFile, ABrokenFileIsPutAsideAndANewScheduleStarts) {
    // The text breaks off in the middle of an entry, like a file whose writing was cut short.
    ASSERT_TRUE(engine::Files::WriteText(Path(), "{\"scheduled\": [ {\"id\": "));
    engine::FileNotifications broken(Path());
    EXPECT_TRUE(broken.Scheduled().empty());
    int aside = 0;
    // Each comparison adds 0 or 1, so this counts the files whose name starts with the prefix;
    // whatever follows the dash is left open.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Path()).parent_path()))
        aside += entry.path().filename().string().find("schedule.json.damaged-") == 0;
    EXPECT_EQ(aside, 1);
    broken.Schedule(At(now, "fresh"));
    EXPECT_EQ(engine::FileNotifications(Path()).Scheduled().size(), 1u);
}

TEST_F(ScheduleFile, ADueReminderShowsItsBannerAndATapOpensIt) {
    engine::FileNotifications file(Path());
    // With the clock held at now, the reminder set 5 s earlier is due and the one an hour ahead is
    // not.
    file.SetClock([this] { return now; });
    std::vector<int> received;
    file.SetReceivedHandler([&](const engine::LocalNotification& n) { received.push_back(n.id); });
    file.Schedule(At(now + hours(1), "not yet"));
    const int due = file.Schedule(At(now - seconds(5), "due"));
    file.Poll();
    ASSERT_TRUE(file.BannerShown());
    EXPECT_EQ(file.Scheduled().size(), 1u) << "the shown one left the schedule";
    file.TapBanner();
    EXPECT_FALSE(file.BannerShown());
    ASSERT_TRUE(file.LastOpened().has_value());
    EXPECT_EQ(file.LastOpened()->id, due);
    // The handler ran once over the poll and the tap together, and only for the due reminder.
    EXPECT_EQ(received, std::vector<int>{due});
}

// Of the reminders 3 h and 1 h past, the one closest to now is opened. Only that one leaves the
// schedule, so the older one and the future one remain.
TEST_F(ScheduleFile, OpeningTheLatestDueOneIsTheLaunchingReminder) {
    {
        engine::FileNotifications file(Path());
        file.Schedule(At(now - hours(3), "older"));
        file.Schedule(At(now - hours(1), "newest due"));
        file.Schedule(At(now + hours(1), "future"));
    }
    engine::FileNotifications file(Path());
    file.SetClock([this] { return now; });
    ASSERT_TRUE(file.OpenLatestDue());
    EXPECT_EQ(file.LastOpened()->text, "newest due");
    EXPECT_EQ(file.Scheduled().size(), 2u);
}

}  // namespace
}  // namespace game
