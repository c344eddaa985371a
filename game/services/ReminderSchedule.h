#pragma once
// The reminders to leave on the device when the app goes to the background, worked out from a
// snapshot of the player's state: lives, unlimited lives, fourteen daily reminders at 09:00, the piggy
// bank and the event and season countdowns. Pure: the caller gathers the inputs and schedules the
// result, so the rules are tested without a device.
#include <functional>
#include <string>
#include <vector>

#include "game/services/DeviceNotification.h"

namespace game {

struct ReminderInputs {
    bool notificationsOn = true;  // the settings' switch
    bool hasData = true;          // the data manager exists
    int currentHeart = 0;
    int maxHeart = 0;
    bool isUserTest = false;
    int infinityLeft = 0;     // seconds of unlimited lives left
    int level = 0;            // the current level
    int piggyCountDown = -1;  // seconds to the piggy bank's end; -1 none
    int endlessLeft = -1;     // seconds to each event's end; -1 none
    int racingLeft = -1;
    int seasonLeft = -1;
    LocalWallTime localNow{};  // the device's wall clock
};

struct PlannedReminder {
    LocalNotificationEnum number = LocalNotificationEnum::UnKnown;
    std::string term;         // "PushLocal/Push" + n
    bool atWallTime = false;  // at `at`, else after `seconds`
    double seconds = 0;
    LocalWallTime at{};
};

class ReminderSchedule {
public:
    static constexpr int kHeartSecondsEach = 1800;
    static constexpr int kHeartLeastSeconds = 14400;
    static constexpr int kTesterHeartSeconds = 120;
    static constexpr int kDailyDays = 14;
    static constexpr int kDailyHour = 9;
    static constexpr int kPiggyLevel = 25;
    static constexpr int kAheadSeconds = 3600;

    static std::string Term(int n) { return "PushLocal/Push" + std::to_string(n); }
    // `pick(lo, hi)` draws uniformly from lo..hi, both included.
    static std::vector<PlannedReminder> Plan(const ReminderInputs& in,
                                             const std::function<int(int, int)>& pick);
};

}  // namespace game
