/*
 * Turns game reports into text events and passes them to the analytics service. A typical
 * operation records its call, then inside Guard builds its parameters, adds the place keys or the
 * user id, and calls Send, which checks the gate before SendAlways delivers. Recording comes ahead
 * of that gate, so a recorded call does not prove that an event went out. The scene reports also
 * share static start times, so a start has to be reported before the completion measured from it.
 */
#include "game/services/ByteBrewTracking.h"

#include <exception>

#include "engine/analytics/CustomEventService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Device.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/HeartController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTrackingDetail.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

using tracking::Guard;
using tracking::PlaceKeys;
using tracking::Record;

const char* ConnectServerStateName(ConnectServerState state) {
    switch (state) {
        case ConnectServerState::StartConnect:
            return "StartConnect";
        case ConnectServerState::Connected:
            return "Connected";
        case ConnectServerState::ConnectError:
            return "ConnectError";
    }
    // Reached when the enum holds a value outside the three named ones, as a cast integer can.
    return "StartConnect";
}

namespace tracking {

// Parameters follow the fixed arguments as name=value text: event "Open" with Id 7 is kept as
// "Open", "Id=7". A null param adds nothing.
void Record(const char* operation, std::vector<std::string> args, const TrackingParams* param) {
    if (param)
        for (const auto& [name, value] : *param) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({operation, std::move(args)});
}

// Runs the body at once, on the caller's stack, so lambdas may capture locals by reference.
// Whatever the body changed before it threw stays changed.
void Guard(const char* operation, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "{}: event lost: {}", operation, e.what());
    } catch (...) {
        // Catches what does not derive from std::exception, so that no throw from the body reaches
        // the game code that reported.
        ENGINE_LOG_ERROR(kCategory, "{}: event lost", operation);
    }
}

std::string UserId() { return std::to_string(DataLoginUtils::SyncUserId()); }

// Level::Current takes the level from GameData; the other choice takes GameSetting::Num_Levels.
// The remaining keys are the same for both.
void PlaceKeys(TrackingParams& params, Level level) {
    params["Level"] =
        std::to_string(level == Level::Current ? GameData::OnGetLevel() : GameSetting::Num_Levels);
    params["Hospital"] = std::to_string(GameSetting::IDHospital());
    params["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    params["User_id"] = UserId();
}

// Gives the operation its own set to add keys to, since the caller's is const; null becomes an
// empty set.
TrackingParams Copy(const TrackingParams* param) { return param ? *param : TrackingParams{}; }

// Checks no gate and catches nothing: start-up code calls it while serviceStarted is still false,
// and an exception passes to the caller unless a Guard surrounds the call.
void SendAlways(const std::string& eventName, const TrackingParams& params) {
    engine::CustomEvents::Service().NewCustomEvent(eventName, params.pairs());
}

bool RacingOpen() { return EventRacingManager::CanShowButton(); }

}  // namespace tracking

// Lets callers reach the non-static operations; the object carries no data of its own, as the
// class's fields are static.
ByteBrewTracking* ByteBrewTracking::Instance() {
    static ByteBrewTracking instance;
    return &instance;
}

// While the flag is false the service is not asked at all. Both conditions are checked again on
// each call.
bool ByteBrewTracking::IsReady() { return serviceStarted && engine::CustomEvents::Service().IsInitialized(); }

void ByteBrewTracking::Send(const std::string& eventName, const Params& params) {
    // A dropped event is neither queued nor reported back, so a caller cannot tell it from a
    // delivered one.
    if (!IsReady()) return;
    tracking::SendAlways(eventName, params);
}

// --- named events ---

void ByteBrewTracking::CustomEventTracking(
    const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& parameters) {
    // Returns ahead of the recorder, so unlike TrackCustomEvent, a call made before the service
    // started leaves no record.
    if (!serviceStarted) return;
    std::vector<std::string> args{eventName};
    for (const auto& [name, value] : parameters) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({"CustomEventTracking", std::move(args)});
    Guard("CustomEventTracking", [&] {
        Params params(parameters.begin(), parameters.end());
        // Added after the recording above, so the recorded arguments do not include the user id.
        params["User_id"] = tracking::UserId();
        Send(eventName, params);
    });
}

void ByteBrewTracking::ServiceEvent(const std::string& eventName,
                                    const std::vector<std::pair<std::string, std::string>>& parameters) {
    // The event name doubles as the operation name in the log; the pointer stays valid because
    // Guard finishes before this returns.
    Guard(eventName.c_str(), [&] {
        Params params(parameters.begin(), parameters.end());
        params["User_id"] = tracking::UserId();
        Send(eventName, params);
    });
}

void ByteBrewTracking::TrackCustomEvent(const std::string& eventName, const Params* param) {
    Record("TrackCustomEvent", {eventName}, param);
    Guard("TrackCustomEvent", [&] {
        Params params = tracking::Copy(param);
        // Place keys go onto the copy after the recorder has taken the caller's own parameters, so
        // the record shows just what the caller passed.
        PlaceKeys(params, tracking::Level::Current);
        Send(eventName, params);
    });
}

void ByteBrewTracking::TrackConnectServer(const std::string& eventName, ConnectServerState state) {
    Record("TrackConnectServer", {eventName, ConnectServerStateName(state)}, nullptr);
    Guard("TrackConnectServer", [&] {
        // The state travels as its name, such as "Connected", not as its number.
        Params params{{"State", ConnectServerStateName(state)}};
        PlaceKeys(params, tracking::Level::Current);
        Send(eventName, params);
    });
}

void ByteBrewTracking::TrackingMailCMS(const std::string& nameEvent, const Params* param) {
    Record("TrackingMailCMS", {nameEvent}, param);
    Guard("TrackingMailCMS", [&] {
        Params params = tracking::Copy(param);
        PlaceKeys(params, tracking::Level::Current);
        Send(nameEvent, params);
    });
}

void ByteBrewTracking::TrackChangeProfile(const std::string& eventName, const std::string& state) {
    Record("TrackChangeProfile", {eventName, state}, nullptr);
    Guard("TrackChangeProfile", [&] {
        Params params{{"State", state}};
        PlaceKeys(params, tracking::Level::Current);
        Send(eventName, params);
    });
}

// --- scenes ---

namespace {

// Yields empty text when no scene is active, so the scene reports can still be sent.
std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

void ByteBrewTracking::TrackStartScene(const std::string& sceneName) {
    Guard("TrackStartScene", [&] {
        // Set before sending and whether or not the event is dropped, because TrackCompleteScene
        // measures from it.
        timeNextScene = engine::Time::time();
        Send("StartScene", {{"SceneName", sceneName.empty() ? ActiveSceneName() : sceneName}});
    });
}

void ByteBrewTracking::TrackCompleteScene(const std::string& sceneName, float time) {
    Guard("TrackCompleteScene", [&] {
        // time is a starting moment, not a duration, and 0 selects the last TrackStartScene. With
        // a start at 12 and the clock at 15.5, the event reports 3.5.
        const float since = time == 0 ? timeNextScene : time;
        Send("CompleteScene", {{"SceneName", sceneName.empty() ? ActiveSceneName() : sceneName},
                               {"TimeLoadScene", engine::FloatToString(engine::Time::time() - since)}});
    });
}

// The argument is ignored; the duration runs from timeOpenGameToMap, which
// ByteBrewRemoteConfig::Start sets. Set at 2 and reported at 9, it gives 7.
void ByteBrewTracking::TrackTimeOpenGameToMap(float) {
    Record("TrackTimeOpenGameToMap", {}, nullptr);
    Guard("TrackTimeOpenGameToMap", [&] {
        Send("TimeOpenGameToMap",
             {{"Internet", GameUtils::CheckHasInternet() ? "True" : "False"},
              {"Time", engine::FloatToString(engine::Time::time() - timeOpenGameToMap)}});
    });
}

void ByteBrewTracking::SendFirstOpen(const std::string& sceneName) {
    Guard("first_open", [&] {
        if (engine::Prefs::HasKey("first_open")) return;
        Send("first_open", {{"first_version", engine::Device::AppVersion()}, {"sceneName", sceneName}});
        // Written after Send, so an exception there leaves the key unset and a later call tries
        // again. A silent drop does set it, which is why the gate must be open before this runs.
        // The check above looks at the key's presence, not at the stored time.
        engine::Prefs::SetString("first_open", GameSetting::ConvertTimeToString(HeartController::LocalNow()));
    });
}

}  // namespace game
