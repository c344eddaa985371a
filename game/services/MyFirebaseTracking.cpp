#include "game/services/MyFirebaseTracking.h"

#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

void MyFirebaseTracking::TrackEarnSource(const std::string& source_type, const std::string& source_id,
                                         const std::string& item_id, int value, int level) {
    AnalyticsRecorder::Record(
        {"TrackEarnSource", {source_type, source_id, item_id, std::to_string(value), std::to_string(level)}});
}

void MyFirebaseTracking::TrackSpentSource(const std::string& source, const std::string& source_id,
                                          const std::string& item_id, int value, int level) {
    AnalyticsRecorder::Record(
        {"TrackSpentSource", {source, source_id, item_id, std::to_string(value), std::to_string(level)}});
}

void MyFirebaseTracking::TrackShowPopup(const std::string& namePopup, GROUP_POPUP group) {
    AnalyticsRecorder::Record({"TrackShowPopup", {namePopup, EnumToString(group)}});
}

void MyFirebaseTracking::TrackInAppPurchase(const std::string& eventName, int price, const std::string& productID) {
    AnalyticsRecorder::Record({"TrackInAppPurchase", {eventName, std::to_string(price), productID}});
}

void MyFirebaseTracking::SetUserID() {
    AnalyticsRecorder::Record({"SetUserID", {std::to_string(DataLoginUtils::SyncUserId())}});
}

void MyFirebaseTracking::SetIAPCount(int total) { AnalyticsRecorder::Record({"SetIAPCount", {std::to_string(total)}}); }

void MyFirebaseTracking::TrackIAPClickBuySuccess(const std::string& popupName, int popupType,
                                                 const std::string& productId) {
    AnalyticsRecorder::Record({"FirebaseIAPClickBuySuccess", {popupName, std::to_string(popupType), productId}});
}

void MyFirebaseTracking::TrackCusInit(int index) {
    AnalyticsRecorder::Record({"FirebaseCusInit", {std::to_string(index)}});
}
void MyFirebaseTracking::TrackCusServe(int index) {
    AnalyticsRecorder::Record({"FirebaseCusServe", {std::to_string(index)}});
}
void MyFirebaseTracking::TrackCusServeDone(int index) {
    AnalyticsRecorder::Record({"FirebaseCusServeDone", {std::to_string(index)}});
}

void MyFirebaseTracking::TrackGameWin(Params& param) {
    param.insert_or_assign("level", std::to_string(GameData::OnGetLevel()));
    param.insert_or_assign("restaurant_id", std::to_string(GameSetting::IDHospital()));
    // No server account exists before the login subsystem.
    param.insert_or_assign("user_id", std::to_string(0));
    std::vector<std::string> args;
    for (const auto& [name, value] : param) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({"TrackGameWin", std::move(args)});
}

void MyFirebaseTracking::TrackLevelEnd(int level, int result, int coins, const Params*) {
    AnalyticsRecorder::Record({"TrackLevelEnd", {std::to_string(level), std::to_string(result), std::to_string(coins)}});
}

void MyFirebaseTracking::TrackLevelEndMinigame(int level, int result, int coins, const Params*) {
    AnalyticsRecorder::Record(
        {"TrackLevelEndMinigame", {std::to_string(level), std::to_string(result), std::to_string(coins)}});
}

}  // namespace game
