// The level-end and purchase reports of both analytics layers; kept by AnalyticsRecorder until the
// services exist.
#include <vector>

#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {

namespace {

// Map iteration sorts by key, so arguments come out in key order, not in the order the caller
// added them: {Rank: 2, ID: 7} becomes "ID=7", "Rank=2". An empty map gives no arguments.
std::vector<std::string> Pairs(const std::map<std::string, std::string>& param) {
    std::vector<std::string> args;
    for (const auto& [name, value] : param) args.push_back(name + "=" + value);
    return args;
}

}  // namespace

// These values are recorded bare, without names, so their position is their only meaning: popup
// name, type, detail.
void ByteBrewTracking::TrackIAPPopupShow(const std::string& popupName, int type, const std::string& detail) {
    AnalyticsRecorder::Record({"TrackIAPPopupShow", {popupName, std::to_string(type), detail}});
}

void ByteBrewTracking::TrackEventMinigameTimeUp(const std::string& result) {
    AnalyticsRecorder::Record({"TrackEventMinigameTimeUp", {result}});
}

void ByteBrewTracking::TrackEventEmergencyRush(int gemSpent) {
    // Outside an emergency rush nothing is recorded, so callers need not test the flag themselves.
    if (!GameSetting::isEmergencyRush) return;
    AnalyticsRecorder::Record({"TrackEventEmergencyRush", {"Gemspent=" + std::to_string(gemSpent)}});
}

void MyFirebaseTracking::TrackGameLose(const std::map<std::string, std::string>& parameters) {
    AnalyticsRecorder::Record({"TrackGameLose", Pairs(parameters)});
}

void MyFirebaseTracking::CustomEventTracking(const std::string& name,
                                             const std::map<std::string, std::string>& parameters) {
    // The event name takes the first place and the pairs follow, so a reader must treat argument 0
    // differently from the rest.
    std::vector<std::string> args{name};
    for (std::string& pair : Pairs(parameters)) args.push_back(std::move(pair));
    AnalyticsRecorder::Record({"Firebase.CustomEventTracking", std::move(args)});
}

}  // namespace game
