#pragma once
// Least form of the first analytics service's event layer: the coin and gem change reports, reached
// through its persistent instance. Reports go to AnalyticsRecorder until the service exists.
#include <map>
#include <string>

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
    // "EventOnePurchaseOnly" with the show and buy counts and the offer bought.
    // A custom event with text parameters.
    static void CustomEventTracking(const std::string& eventName, const Params& param);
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
};

}  // namespace game
