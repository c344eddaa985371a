#pragma once
// Least form of the emergency rush's manager: the hospital its running event is played in (0 when
// none), the run's score, which counts only once the player has joined, its push (kept locally, there
// is no server yet) and the event's end time, which nothing sets.
// Static; main thread only.
#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {

class EventEmergencyRushManager {
public:
    static inline int IDEvent = 0;
    static inline bool joined = false;
    static inline int runScore = 0;
    static inline int TotalScore = 0;
    static inline std::string timeEnd;
    // Least form: posts the current event request and leaves the reply unread.
    static void GetData();
    // Never due, as the rush popup is never opened from the map's arrival queue.
    static bool CanAutoShowPopupEmergencyRushManager() { return false; }

    static void AddScore(int score) {
        if (joined) runScore += score;
    }
    // Adds the run's score to the total, then calls onDone when given.
    static void PushScore(const std::function<void()>& onDone) {
        TotalScore += runScore;
        runScore = 0;
        if (onDone) onDone();
    }
    static const std::string& TimeEnd() { return timeEnd; }

    // The map button's schedule, for the event's server replies to set once they exist.
    static inline bool running = false;
    static inline bool giftToClaim = false;
    static inline bool hasLeaderboard = false;
    static inline int ClaimDone = 0;
    static inline int BestScore = 0;
    static inline int rewardChecks = 0;
    static bool CanShowButton() { return running; }
    static bool CanClaimGift() { return giftToClaim; }
    static bool CanShowNoti() { return giftToClaim; }
    // Least form: counted; the reward's server check comes with the event.
    static void CheckReward() { ++rewardChecks; }
    // Whole seconds from the game clock to `time` (stored time text); -1 when unset or unreadable.
    static int CountTime(const std::string& time) {
        DateTime end;
        if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
        const std::chrono::duration<double> left = end - TimeUtils::GetStableServerTime();
        return static_cast<int>(std::trunc(left.count()));
    }
};

}  // namespace game
