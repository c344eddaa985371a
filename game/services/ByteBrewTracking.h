#pragma once
// Least form of the first analytics service's event layer: the coin and gem change reports, reached
// through its persistent instance, custom events and the purchase reports. Reports go to AnalyticsRecorder until the service exists.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Enums.h"

namespace game {

// Progress of a REST request as reported to analytics.
enum class ConnectServerState : int { StartConnect = 0, Connected = 1, ConnectError = 2 };

class ByteBrewTracking {
public:
    using Params = std::map<std::string, std::string>;

    // Never absent in the least form.
    static ByteBrewTracking* Instance();

    // `value` is the signed change, reported after the change was applied.
    void TrackCoinChange(const std::string& changeType, TYPE_ECONOMY type, const std::string& detail,
                         int value, const Params* param = nullptr);
    void TrackGemChange(const std::string& changeType, TYPE_ECONOMY type, const std::string& detail,
                        int value, const Params* param = nullptr);
    // "BoostChange": the caller's parameters with its change type, detail and economy type.
    void TrackBoostChange(const std::string& changeType, const std::string& detail, TYPE_ECONOMY type,
                          const Params& param);
    // An event named after the request, with its state.
    void TrackConnectServer(const std::string& eventName, ConnectServerState state);
    // The patients' "CusInit", "CusServeDone" and "CusOut" with the caller's parameters.
    static void TrackCusInit(const Params& param);
    void TrackCusServeDone(const Params& param);
    void TrackCusOut(const Params& param);
    // The upgrade rows' reports: "UpgradeHos" + hospital on a tap, "ClickUpgradeHos" + hospital when
    // a rank is bought; the rush event's spend report (sent only while the rush runs).
    void TrackClickUpgradeItem(const Params& param);
    // A decoration change ("Unlock"), with its card and star counts before and after.
    void TrackChangeDecor(const std::string& type, const Params& param);
    void TrackUpgradeItemComplete(const Params& param);
    void TrackEventEmergencyRush(const Params& param, const std::string& NumUser, const std::string& GemEarn,
                                 const std::string& CoinEarn, const std::string& Gemspent,
                                 const std::string& BoostEarn, const std::string& BoostSpent,
                                 const std::string& TimePlay, const std::string& Coinspent);
    // "IAP_POPUP_SHOW" for a purchase popup shown; `type` is how it was opened (TYPE_POPUP).
    void TrackIAPPopupShow(const std::string& popupName, int type, const std::string& definition,
                           const Params& param);
    // "EventOnePurchaseOnly" with the show and buy counts and the offer bought.
    static void TrackAdsRewardComplete(const Params* param, const std::string& location);
    static void TrackCompeteHos(int hospital);
    static void GemEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source);
    static void CoinEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source);
    static void TrackEventMinigameTimeUp(const Params* param, const std::string& GemEarn,
                                         const std::string& CoinEarn, const std::string& Gempent,
                                         const std::string& Boost, const std::string& NumPlay,
                                         const std::string& NumPlayGem, const std::string& lose,
                                         const std::string& win);
    static void TrackEventEmergencyRush(const Params* param, const std::string& NumUser, const std::string& GemEarn,
                                        const std::string& CoinEarn, const std::string& Gemspent,
                                        const std::string& BoostEarn, const std::string& BoostSpent,
                                        const std::string& TimePlay, const std::string& Coinspent);
    // The two level-statistics posts.
    static void UserDropDatabase(int level, int start, int complete, int fail);
    static void UserDropByteLevel(int level, int plays, int complete);
    void TrackEventOnePurchaseOnly(const Params* param, const std::string& NumShow, const std::string& NumBuy,
                                   const std::string& BuyOffer);

    // Whether the service finished starting; custom events before that are dropped. Started in the
    // least form unless a test says otherwise.
    static inline bool serviceStarted = true;
    // A custom event with the caller's parameters in their order and "User_id"; dropped before start.
    static void CustomEventTracking(const std::string& eventName,
                                    const std::vector<std::pair<std::string, std::string>>& parameters);
    // The purchase funnel: "IAP_CLICK_BUY", "IAP_BUY_RESULT_FAIL", "IAP_BUY_RESULT_SUCCESS", and
    // "BuyIAPLevel" after a purchase. popupType is the TYPE_POPUP value.
    static void TrackIAPClickBuy(const std::string& popupName, int popupType, const std::string& productId,
                                 const Params* parameters = nullptr);
    static void TrackIAPClickBuyFail(const std::string& popupName, int popupType, const std::string& productId,
                                     const std::string& detail, const Params* parameters = nullptr);
    static void TrackIAPClickBuySuccess(const std::string& popupName, int popupType, const std::string& productId,
                                        const Params* parameters = nullptr);
    static void TrackBuyIAPForLevel();

    // Level-end and purchase reports (TrackingLevelEnd.cpp).
    void TrackIAPPopupShow(const std::string& popupName, int type, const std::string& detail);
    void TrackEventMinigameTimeUp(const std::string& result);
    // Sent only inside an emergency-rush level.
    void TrackEventEmergencyRush(int gemSpent);
};

}  // namespace game
