#pragma once
// Least form of the second analytics service's event layer: the earn and spend reports of coins, gems
// and boosters, the popup-shown report and the purchase reports. Static; main thread only. Reports go to AnalyticsRecorder
// until the service exists.
#include <map>
#include <string>

#include "game/core/Enums.h"

namespace game {

class MyFirebaseTracking {
public:
    // level 0 stands for the player's current level.
    static void TrackEarnSource(const std::string& source_type, const std::string& source_id,
                                const std::string& item_id, int value, int level);
    static void TrackSpentSource(const std::string& source, const std::string& source_id,
                                 const std::string& item_id, int value, int level);
    // The patients' "CusInit", "CusServe" and "CusServeDone" with the patient's index.
    static void TrackCusInit(int index);
    static void TrackCusServe(int index);
    static void TrackCusServeDone(int index);
    using Params = std::map<std::string, std::string>;
    // "GameWin": adds "level", "restaurant_id" and "user_id" to the caller's set, which keeps them.
    static void TrackGameWin(Params& param);
    // "Level_End" / "Level_End_Minigame"; result 2 means not won.
    static void TrackLevelEnd(int level, int result, int coins, const Params* param = nullptr);
    static void TrackLevelEndMinigame(int level, int result, int coins, const Params* param = nullptr);
    // "ShowPopup" with the popup's object name and group, each time a popup is enabled.
    static void TrackShowPopup(const std::string& namePopup, GROUP_POPUP group);
    // A real-money purchase: "in_app_purchase_custom" with its whole price; the count of purchases as
    // the user property "iap_count"; the screen's "IAP_BUY_RESULT_SUCCESS".
    static void TrackInAppPurchase(const std::string& eventName, int price, const std::string& productID);
    // The user property "player_id": the server account's id.
    static void SetUserID();
    static void SetIAPCount(int total);
    static void TrackIAPClickBuySuccess(const std::string& popupName, int popupType, const std::string& productId);

    // Level-end and purchase reports (TrackingLevelEnd.cpp). A result of 0 is a lost level.
    static void TrackGameLose(const std::map<std::string, std::string>& parameters);
    static void CustomEventTracking(const std::string& name, const std::map<std::string, std::string>& parameters);
};

}  // namespace game
