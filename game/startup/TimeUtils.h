#pragma once
#include <chrono>
#include <string>
// The game clock: the server time received at the last sync plus the real seconds elapsed since then
// (engine real time, so tests drive it); before any sync, the device's UTC time. Static; main thread.
#include "game/startup/DateTimeUtils.h"

namespace game {

class TimeUtils {
public:
    static DateTime GetStableServerTime();
    static DateTime StableServerTime() { return GetStableServerTime(); }
    // The current date of the game clock at 23:59:59: "end of today".
    static DateTime GetTomorrowTimeStamp();

    // A login reply's server time; the clock runs on from it in real time.
    static void SyncServerTime(DateTime serverNow);
    static bool HasSynced();
    static void ResetSync();  // back to the device clock (tests, logout)

    // True when `text` is a stored time that lies at least `margin` after the game clock.
    static bool IsAheadOfServerTime(const std::string& text, std::chrono::milliseconds margin);
};

}  // namespace game
