/*
 * Turns one snapshot of the player's state into a list of reminders, countdown ones first, then
 * the daily ones, then the piggy bank and events. Countdown reminders carry a delay in seconds,
 * daily ones a wall-clock time. The order of the pick calls is part of the behaviour: a scripted
 * pick must supply 6..8 only when hearts are missing, then 10..23, then three draws of 26..27.
 */
#include "game/services/ReminderSchedule.h"

#include <algorithm>

namespace game {
namespace {

PlannedReminder After(double seconds, std::string term, LocalNotificationEnum number) {
    PlannedReminder r;
    r.number = number;
    r.term = std::move(term);
    r.seconds = seconds;
    return r;
}

// An event reminder an hour before its end; exactly an hour left is already too late.
void EventReminder(std::vector<PlannedReminder>& out, int left, int term, LocalNotificationEnum number) {
    if (left > ReminderSchedule::kAheadSeconds)
        out.push_back(After(left - ReminderSchedule::kAheadSeconds, ReminderSchedule::Term(term), number));
}

}  // namespace

std::vector<PlannedReminder> ReminderSchedule::Plan(const ReminderInputs& in,
                                                    const std::function<int(int, int)>& pick) {
    std::vector<PlannedReminder> out;
    if (!in.notificationsOn) return out;
    if (in.hasData) {
        if (in.currentHeart < in.maxHeart) {
            const int n = pick(6, 8);
            // Two missing hearts give 3600 s, raised to 14400; ten give 18000. The floor stops
            // mattering above eight missing.
            const int wait =
                std::max((in.maxHeart - in.currentHeart) * kHeartSecondsEach, kHeartLeastSeconds);
            out.push_back(After(in.isUserTest ? kTesterHeartSeconds : wait, Term(n),
                                LocalNotificationEnum::Heart_Refill_Full));
        }
        // Exactly 3600 s left still counts here, and the reminder then comes after 2700 s.
        if (in.infinityLeft >= kAheadSeconds)
            out.push_back(
                After(in.infinityLeft - 900, "PushLocal/Push29", LocalNotificationEnum::Heart_Infinite));
    }
    int r = pick(10, 23);
    // Cutting to local midnight and starting at d = 1 makes the first daily reminder tomorrow's,
    // even before 09:00 today.
    const auto today = std::chrono::floor<std::chrono::days>(in.localNow);
    for (int d = 1; d <= kDailyDays; ++d) {
        PlannedReminder daily;
        daily.number = LocalNotificationEnum::Push_Daily_Active;
        daily.term = Term(r);
        daily.atWallTime = true;
        daily.at = today + std::chrono::days(d) + std::chrono::hours(kDailyHour);
        out.push_back(daily);
        // Fourteen texts for fourteen days, so none repeats: a start at 22 runs 22, 23, 10 and on
        // to 21.
        r = r >= 23 ? 10 : r + 1;
    }
    if (in.level >= kPiggyLevel && in.piggyCountDown >= kAheadSeconds)
        out.push_back(
            After(in.piggyCountDown - kAheadSeconds, "PushLocal/Push28", LocalNotificationEnum::Piggy_Bank));
    // The text is drawn before the call, so pick is used even when the event has no reminder.
    EventReminder(out, in.endlessLeft, pick(26, 27), LocalNotificationEnum::Event_Endless);
    EventReminder(out, in.racingLeft, pick(26, 27), LocalNotificationEnum::Event_Racing);
    EventReminder(out, in.seasonLeft, pick(26, 27), LocalNotificationEnum::Event_SPP);
    return out;
}

}  // namespace game
