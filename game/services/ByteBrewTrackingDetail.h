#pragma once
// What the first analytics layer's files share; not for callers.
#include <functional>
#include <string>
#include <vector>

#include "game/services/TrackingParams.h"

namespace game::tracking {

inline constexpr const char* kCategory = "analytics";

enum class Level { Played, Current };

// Keeps the operation call for AnalyticsRecorder: its arguments, then the caller's keys as "k=v".
void Record(const char* operation, std::vector<std::string> args, const TrackingParams* param);
// Runs one operation's work; whatever it throws is logged and loses only that event.
void Guard(const char* operation, const std::function<void()>& body);
std::string UserId();
// "Level" (the level played, or the player's current one), "Hospital", "WorldMap", "User_id".
void PlaceKeys(TrackingParams& params, Level level);
TrackingParams Copy(const TrackingParams* param);
// Hands the event over whether or not the service has said it started (the exceptions to the gate).
void SendAlways(const std::string& eventName, const TrackingParams& params);
bool RacingOpen();

}  // namespace game::tracking
