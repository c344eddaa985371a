#pragma once
// The game clock: the server time received at the last sync plus the real seconds elapsed since then
// (engine real time, so tests drive it, and a changed device clock does not move it); before any sync,
// the device's UTC time. Nothing is stored: each run starts unsynchronised. Static; main thread.
#include <chrono>
#include <string>

#include "game/startup/DateTimeUtils.h"

namespace game {

class TimeUtils {
public:
    static DateTime GetStableServerTime();
    static DateTime StableServerTime() { return GetStableServerTime(); }
    // The same instant on the device's wall clock (its time zone).
    static DateTime GetStableLocalTime();
    static DateTime StableLocalTime() { return GetStableLocalTime(); }
    // The last moment of the game clock's current day (23:59:59.999), never already past.
    static DateTime GetTomorrowTimeStamp();

    // A server time (UTC); the clock runs on from it in real time.
    // A time outside 2000..2199 is refused (logged, the clock keeps its sync): later arithmetic on
    // such a date overflows.
    static void SyncServerTime(DateTime serverNow);
    static bool IsSaneServerTime(DateTime time);
    static bool useServerTime();
    static bool HasSynced() { return useServerTime(); }
    static void ResetSync();  // back to the device clock (tests)

    // True when `text` is a stored time that lies at least `margin` after the game clock.
    static bool IsAheadOfServerTime(const std::string& text, std::chrono::milliseconds margin);

    // A UTC instant on the device's wall clock.
    static DateTime ToLocal(DateTime utc);
};

}  // namespace game
