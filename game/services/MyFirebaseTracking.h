#pragma once
// The screens' operations on the second analytics service: each builds its event's typed parameters
// and hands them to MyFirebase (made if needed), then refreshes the player-type properties; plus the
// user-property operations. AnalyticsRecorder keeps each operation call for tests and the QA panel.
// Static; main thread only.
#include <map>
#include <string>

#include "game/core/Enums.h"
#include "game/services/MyFirebase.h"
#include "game/services/TrackingParams.h"

namespace game {

class MyFirebaseTracking {
public:
    using Params = TrackingParams;

    // level 0 stands for the player's current level.
    static void TrackEarnSource(const std::string& source_type, const std::string& source_id,
                                const std::string& item_id, int value, int level);
    static void TrackSpentSource(const std::string& source, const std::string& source_id,
                                 const std::string& item_id, int value, int level);
    // The patients' "CusInit", "CusServe" and "CusServeDone" with the patient's index.
    static void TrackCusInit(int index);
    static void TrackCusServe(int index);
    static void TrackCusServeDone(int index);
    // "GameWin": adds "level", "restaurant_id" and "user_id" to the caller's set, which keeps them.
    static void TrackGameWin(Params& param);
    static void TrackGameLose(const Params& param);
    // "Level_End" / "Level_End_Minigame"; result 0 lost, 1 won, 2 quit, 4 endless, 5 emergency rush.
    static void TrackLevelEnd(int level, int result, int coins, const Params* param = nullptr);
    static void TrackLevelEndMinigame(int level, int result, int coins, const Params* param = nullptr);
    // "Level_Start": step 1 from the map, 2 from the upgrade screen, 3 from the level popup.
    static void TrackLevelStart(int level, int step, const Params* param = nullptr);
    static void TrackShowPopup(const std::string& namePopup, GROUP_POPUP group);
    static void TrackInAppPurchase(const std::string& eventName, int price, const std::string& productID);
    static void TrackIAPClickBuySuccess(const std::string& popupName, int popupType,
                                        const std::string& productId);
    // "level", "restaurant_id", "user_id" after the caller's keys.
    static void TrackCustomEvent(const std::string& eventName, const Params* param = nullptr);
    static void CustomEventTracking(const std::string& name,
                                    const std::map<std::string, std::string>& parameters);
    static void TrackWatchAds(const std::string& location, const std::string& detail,
                              const std::string& revenue, const Params* param = nullptr);
    static void TrackClaimAchievent(int achievement_id, const std::string& achievement_name, int value,
                                    const Params* param = nullptr);
    // "tutorial" here and "Tutorials" + the played level to the first service, with the same keys.
    static void TrackTutorial(const std::string& step, const std::string& tusName,
                              const std::string& tutorial_type);
    static void TrackConstructions(int construction_id, const std::string& construction_name);

    // User properties (lost before the service is ready).
    static void SetUserProperties(const std::string& key, const std::string& value);
    static void SetUserID();
    static void SetMaxRes();
    static void SetMaxLevel();
    static void SetIAPCount(int total);
    static void SetIAACount(int total);
    static void SetOnlineTimes(int total);
    static void SetRemainingCoins();
    static void SetRemainingGems();
    static void SetRemainingKeys();
    static void SetTypePlayer();
};

}  // namespace game
