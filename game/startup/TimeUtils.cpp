/*
 * Keeps one sync point: the server time, the same instant in local time, and the engine's real
 * time when it arrived. SyncServerTime fills it, and the getters add the real time elapsed since,
 * or use the device clock while nothing is synced. The day's end and the ahead-of-clock test build
 * on GetStableServerTime, so they follow the same switch.
 */
#include "game/startup/TimeUtils.h"

#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

struct SyncPoint {
    bool synced = false;
    DateTime server{};
    DateTime serverToLocal{};
    double realAtSync = 0;
};

// A function-local static is made on first use, so the clock also works for callers that run
// during static initialisation.
SyncPoint& Point() {
    static SyncPoint point;
    return point;
}

DateTime DeviceUtcNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Rounds down to whole milliseconds: 1.2345 s gives 1234 ms. The result has meaning only after a
// sync, which both callers check first.
std::chrono::milliseconds ElapsedSinceSync() {
    const double elapsed = engine::Time::Now(engine::Clock::Real) - Point().realAtSync;
    return std::chrono::milliseconds(static_cast<long long>(std::floor(elapsed * 1000.0)));
}

}  // namespace

DateTime TimeUtils::ToLocal(DateTime utc) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(utc));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utc;
    // The offset is the one in force at that instant, daylight saving included: 12:00 UTC becomes
    // 14:00 at UTC+2.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

DateTime TimeUtils::GetStableServerTime() {
    const SyncPoint& p = Point();
    if (!p.synced) return DeviceUtcNow();
    return p.server + ElapsedSinceSync();
}

DateTime TimeUtils::GetStableLocalTime() {
    const SyncPoint& p = Point();
    if (!p.synced) return ToLocal(DeviceUtcNow());
    return p.serverToLocal + ElapsedSinceSync();
}

DateTime TimeUtils::GetTomorrowTimeStamp() {
    // Up to the last millisecond: at 23:59:59.5 the day's end is still ahead.
    const auto today = std::chrono::floor<std::chrono::days>(GetStableServerTime());
    return DateTime(today) + std::chrono::days(1) - std::chrono::milliseconds(1);
}

bool TimeUtils::IsSaneServerTime(DateTime time) {
    using namespace std::chrono;
    return time >= sys_days(year(2000) / January / 1) && time < sys_days(year(2200) / January / 1);
}

void TimeUtils::SyncServerTime(DateTime serverNow) {
    if (!IsSaneServerTime(serverNow)) {
        ENGINE_LOG_WARNING("TimeUtils", "server time {} ms refused: outside 2000..2199",
                           serverNow.time_since_epoch().count());
        return;
    }
    SyncPoint& p = Point();
    p.synced = true;
    p.server = serverNow;
    // The offset is fixed here, so a later change of time zone shows in the synced local time only
    // after the next sync.
    p.serverToLocal = ToLocal(serverNow);
    p.realAtSync = engine::Time::Now(engine::Clock::Real);
}

bool TimeUtils::useServerTime() { return Point().synced; }

void TimeUtils::ResetSync() { Point() = SyncPoint{}; }

bool TimeUtils::IsAheadOfServerTime(const std::string& text, std::chrono::milliseconds margin) {
    DateTime time;
    if (!DateTimeUtils::TryParseExactFormat(text, time)) return false;
    // A time exactly `margin` ahead already counts.
    return time - GetStableServerTime() >= margin;
}

}  // namespace game
