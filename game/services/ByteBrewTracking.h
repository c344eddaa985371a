#pragma once
// The game's one layer over the first analytics service (engine::CustomEvents). Each operation builds
// its event's text parameters in order (the caller's keys first, then its own, then the place keys),
// applies its gates and hands the event over; before the service has started, events are dropped
// except the economy reports, the tutorial report and the start-up ones. Also the two economy
// statistics posts and the level drop post to the game server, and the level aggregate to the
// statistics server. Every operation catches at this edge: a failure loses that one event, logged,
// never the screen that reported. AnalyticsRecorder keeps each operation call for tests and the QA
// panel. Static state; main thread only.
#include <string>
#include <utility>
#include <vector>

#include "game/core/Enums.h"
#include "game/services/TrackingParams.h"

namespace game {

// Progress of a REST request as reported to analytics.
enum class ConnectServerState : int { StartConnect = 0, Connected = 1, ConnectError = 2 };
const char* ConnectServerStateName(ConnectServerState state);

class ByteBrewTracking {
public:
    using Params = TrackingParams;

    // Deployment settings. The statistics server's address (its root; empty: the game server's root
    // when one is configured, else nothing is posted); the ad placement id and network name of the
    // rewarded ad event.
    static inline std::string LevelStatsServerUrl;
    static inline std::string RewardedPlacementId = "corvenna_rewarded";
    static inline std::string AdNetworkName = "Sandbox";
    static constexpr const char* kLevelAggregatePath = "/api/track-level-agg";
    static inline float LevelAggregateTimeout = 30;
    static constexpr const char* kGameCode = "Corvenna";

    // Never absent: the layer needs no object.
    static ByteBrewTracking* Instance();

    // Whether the service reported it started. The first scene closes this until it has; tests that
    // build no first scene keep it open and install the service they want.
    static inline bool serviceStarted = true;
    static bool IsReady();

    // The app version without its dots; "Normal", or "ABTest" when the remote configuration named a
    // database address; when the first scene started; whether the map has yet to report it.
    static inline std::string currentVersion;
    static inline std::string TypeUser = "Normal";
    static inline float timeOpenGameToMap = 0;
    static inline bool isStartGame = false;
    static inline float timeNextScene = 0;

    // --- named events ---
    // Adds only "User_id" to the caller's keys.
    static void CustomEventTracking(const std::string& eventName,
                                    const std::vector<std::pair<std::string, std::string>>& parameters);
    // The same for the services' own start-up reports, which AnalyticsRecorder does not keep.
    static void ServiceEvent(const std::string& eventName,
                             const std::vector<std::pair<std::string, std::string>>& parameters = {});
    // The place keys after the caller's.
    static void TrackCustomEvent(const std::string& eventName, const Params* param = nullptr);
    void TrackConnectServer(const std::string& eventName, ConnectServerState state);
    static void TrackingMailCMS(const std::string& nameEvent, const Params* param);
    static void TrackChangeProfile(const std::string& eventName, const std::string& state);

    // --- features over the caller's keys ---
    static void TrackFashion(const Params& param);
    static void TrackSocial(const Params& param);
    static void TrackEventRacing(const Params& param);
    static void TrackSSP(const Params& param);
    static void TrackWelcomeBack(const Params& param);
    static void TrackEventEndlessTrain(const Params& param);
    static void TrackClaimDailyBonus(const Params& param);
    static void TrackCusInit(const Params& param);
    void TrackCusServeDone(const Params& param);
    void TrackCusOut(const Params& param);
    void TrackUpgradeItemComplete(const Params& param);
    void TrackClickUpgradeItem(const Params& param);
    static void TrackLevelMiniComplete(const Params& param);
    void TrackChangeDecor(const std::string& type, const Params& param);
    static void TrackBuyIAPForLevel();
    static void TrackCompeteHos(int hospital);

    // --- levels ---
    static void TrackLevelStart(const Params* param = nullptr);
    static void TrackLevelComplete(const Params* param = nullptr);
    static void TrackLevelFail(const Params* param = nullptr);

    // --- purchases; popupType is the TYPE_POPUP value, productId the product's bundle id ---
    void TrackIAPPopupShow(const std::string& popupName, int type, const std::string& definition,
                           const Params& param);
    void TrackIAPPopupShow(const std::string& popupName, int type, const std::string& definition);
    static void TrackIAPPopupClose(const std::string& popupName, int type, const std::string& definition,
                                   const Params* param = nullptr);
    static void TrackIAPClickBuy(const std::string& popupName, int popupType, const std::string& productId,
                                 const Params* parameters = nullptr);
    static void TrackIAPClickBuyFail(const std::string& popupName, int popupType,
                                     const std::string& productId, const std::string& detail,
                                     const Params* parameters = nullptr);
    static void TrackIAPClickBuySuccess(const std::string& popupName, int popupType,
                                        const std::string& productId, const Params* parameters = nullptr);
    // The purchase gate: no popup, click or success report for a tester or the QA country.
    static bool IsPurchaseReportBlocked();

    // --- ads ---
    static void TrackClickAdsInter(const Params* param, const std::string& location);
    static void TrackShowAdsInter(const Params* param, const std::string& location);
    static void TrackCompleteAdsInter(const Params* param);
    static void TrackClickAdsReward(const Params* param, const std::string& location);
    static void TrackShowAdsReward(const Params* param, const std::string& location);
    static void TrackAdsRewardComplete(const Params* param, const std::string& location);

    // --- economy; `value` is the signed change, reported after it was applied ---
    void TrackCoinChange(const std::string& changeType, TYPE_ECONOMY type, const std::string& detail,
                         int value, const Params* param = nullptr);
    void TrackGemChange(const std::string& changeType, TYPE_ECONOMY type, const std::string& detail,
                        int value, const Params* param = nullptr);
    void TrackBoostChange(const std::string& changeType, const std::string& detail, TYPE_ECONOMY type,
                          const Params& param);
    static void GemEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source);
    static void CoinEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source);

    // --- event reports with text arguments (empty where they do not apply) ---
    static void TrackEventMinigameTimeUp(const Params* param, const std::string& GemEarn,
                                         const std::string& CoinEarn, const std::string& Gempent,
                                         const std::string& Boost, const std::string& NumPlay,
                                         const std::string& NumPlayGem, const std::string& lose,
                                         const std::string& win);
    // The lose screen's one-argument form: the "lose" value.
    void TrackEventMinigameTimeUp(const std::string& result);
    static void TrackEventEmergencyRush(const Params* param, const std::string& NumUser,
                                        const std::string& GemEarn, const std::string& CoinEarn,
                                        const std::string& Gemspent, const std::string& BoostEarn,
                                        const std::string& BoostSpent, const std::string& TimePlay,
                                        const std::string& Coinspent);
    void TrackEventEmergencyRush(const Params& param, const std::string& NumUser, const std::string& GemEarn,
                                 const std::string& CoinEarn, const std::string& Gemspent,
                                 const std::string& BoostEarn, const std::string& BoostSpent,
                                 const std::string& TimePlay, const std::string& Coinspent);
    // Gems spent inside an emergency-rush level.
    void TrackEventEmergencyRush(int gemSpent);
    void TrackEventOnePurchaseOnly(const Params* param, const std::string& NumShow, const std::string& NumBuy,
                                   const std::string& BuyOffer);
    static void TrackADSCoinGameLose(const Params* param, const std::string& NumUp,
                                     const std::string& NumCoin);

    // --- scenes ---
    static void TrackStartScene(const std::string& sceneName);
    static void TrackCompleteScene(const std::string& sceneName, float time);
    static void TrackTimeOpenGameToMap(float time);

    // --- statistics posts (replies ignored; a failure is logged) ---
    static void UserDropDatabase(int level, int start, int complete, int fail);
    static void UserDropByteLevel(int level, int plays, int complete);

    // The one-time install event, once the service has started (the first scene calls it).
    static void SendFirstOpen(const std::string& sceneName);

    // The common path's last step: hands the event to the service (tests read what it got).
    static void Send(const std::string& eventName, const Params& params);
};

}  // namespace game
