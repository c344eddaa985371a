// The level-end and purchase reports of both analytics layers; kept by AnalyticsRecorder until the
// services exist.
#include <vector>

#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {

namespace {

std::vector<std::string> Pairs(const std::map<std::string, std::string>& param) {
    std::vector<std::string> args;
    for (const auto& [name, value] : param) args.push_back(name + "=" + value);
    return args;
}

}  // namespace

void ByteBrewTracking::TrackAdsRewardComplete(const Params* param, const std::string& location) {
    std::vector<std::string> args{location};
    if (param)
        for (std::string& pair : Pairs(*param)) args.push_back(std::move(pair));
    AnalyticsRecorder::Record({"TrackAdsRewardComplete", std::move(args)});
}

void ByteBrewTracking::TrackIAPPopupShow(const std::string& popupName, int type, const std::string& detail) {
    AnalyticsRecorder::Record({"TrackIAPPopupShow", {popupName, std::to_string(type), detail}});
}

void ByteBrewTracking::UserDropDatabase(int level, int start, int complete, int fail) {
    AnalyticsRecorder::Record({"UserDropDatabase", {std::to_string(level), std::to_string(start),
                                                    std::to_string(complete), std::to_string(fail)}});
}

void ByteBrewTracking::TrackEventMinigameTimeUp(const std::string& result) {
    AnalyticsRecorder::Record({"TrackEventMinigameTimeUp", {result}});
}

void ByteBrewTracking::TrackEventEmergencyRush(int gemSpent) {
    if (!GameSetting::isEmergencyRush) return;
    AnalyticsRecorder::Record({"TrackEventEmergencyRush", {"Gemspent=" + std::to_string(gemSpent)}});
}

void MyFirebaseTracking::TrackLevelEnd(int level, int result, int coins) {
    AnalyticsRecorder::Record(
        {"TrackLevelEnd", {std::to_string(level), std::to_string(result), std::to_string(coins)}});
}

void MyFirebaseTracking::TrackGameLose(const std::map<std::string, std::string>& parameters) {
    AnalyticsRecorder::Record({"TrackGameLose", Pairs(parameters)});
}

void MyFirebaseTracking::CustomEventTracking(const std::string& name,
                                             const std::map<std::string, std::string>& parameters) {
    std::vector<std::string> args{name};
    for (std::string& pair : Pairs(parameters)) args.push_back(std::move(pair));
    AnalyticsRecorder::Record({"Firebase.CustomEventTracking", std::move(args)});
}

}  // namespace game
