#include "game/startup/TimeUtils.h"

#include "game/startup/DateTimeUtils.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {
namespace {

struct SyncPoint {
    bool synced = false;
    DateTime server{};
    double realAtSync = 0;
};

SyncPoint& Point() {
    static SyncPoint point;
    return point;
}

}  // namespace

DateTime TimeUtils::GetStableServerTime() {
    const SyncPoint& p = Point();
    if (!p.synced) return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    double elapsed = engine::Time::Now(engine::Clock::Real) - p.realAtSync;
    return p.server + std::chrono::milliseconds(static_cast<long long>(std::floor(elapsed * 1000.0)));
}

DateTime TimeUtils::GetTomorrowTimeStamp() {
    DateTime now = GetStableServerTime();
    auto today = std::chrono::floor<std::chrono::days>(now);
    return DateTime(today) + std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(59);
}

void TimeUtils::SyncServerTime(DateTime serverNow) {
    SyncPoint& p = Point();
    p.synced = true;
    p.server = serverNow;
    p.realAtSync = engine::Time::Now(engine::Clock::Real);
}

bool TimeUtils::HasSynced() { return Point().synced; }

void TimeUtils::ResetSync() { Point() = SyncPoint{}; }

bool TimeUtils::IsAheadOfServerTime(const std::string& text, std::chrono::milliseconds margin) {
    DateTime time;
    if (!DateTimeUtils::TryParseExactFormat(text, time)) return false;
    return time - GetStableServerTime() >= margin;
}

}  // namespace game
