// The first analytics layer's feature, level, purchase and ad reports.
#include "engine/analytics/CustomEventService.h"
#include "engine/io/Prefs.h"
#include "engine/social/Social.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ByteBrewTrackingDetail.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

using tracking::Copy;
using tracking::Guard;
using tracking::Level;
using tracking::PlaceKeys;
using tracking::Record;

namespace {

// Only 1 reads as AUTO_SHOW. Every other value, 0 and negative numbers included, reads as
// CLICK_OPEN.
const char* PopupTypeName(int type) { return type == 1 ? "AUTO_SHOW" : "CLICK_OPEN"; }

// The caller's keys, then the place keys, sent under `eventName`.
void SendWithPlace(const char* operation, const std::string& eventName, const TrackingParams& param,
                   Level level = Level::Current) {
    // Record stays outside Guard and takes the caller's own keys, so the call is kept as it was
    // made, before the place keys are merged in and even when the work below throws.
    Record(operation, {}, &param);
    Guard(operation, [&] {
        // The caller's map is const and must stay as it was, so the place keys go into a copy.
        TrackingParams params = param;
        PlaceKeys(params, level);
        ByteBrewTracking::Send(eventName, params);
    });
}

// Sends the same parameters a second time under `twin` while the racing event is open. The plain
// event goes first, so a throw from the racing check or from the second send can't cost the plain
// one.
void SendWithTwin(const std::string& eventName, const std::string& twin, const TrackingParams& params) {
    ByteBrewTracking::Send(eventName, params);
    if (tracking::RacingOpen()) ByteBrewTracking::Send(twin, params);
}

}  // namespace

// --- features ---

void ByteBrewTracking::TrackFashion(const Params& param) { SendWithPlace("TrackFashion", "Fashion", param); }
void ByteBrewTracking::TrackSocial(const Params& param) { SendWithPlace("TrackSocial", "Social", param); }
void ByteBrewTracking::TrackEventRacing(const Params& param) {
    SendWithPlace("TrackEventRacing", "EventRacing", param);
}
void ByteBrewTracking::TrackSSP(const Params& param) { SendWithPlace("TrackSSP", "SeasionPass", param); }
void ByteBrewTracking::TrackWelcomeBack(const Params& param) {
    SendWithPlace("TrackWelcomeBack", "WelcomeBack", param);
}
void ByteBrewTracking::TrackEventEndlessTrain(const Params& param) {
    SendWithPlace("TrackEventEndlessTrain", "EventEndlessTrain", param);
}
void ByteBrewTracking::TrackCusInit(const Params& param) { SendWithPlace("TrackCusInit", "CusInit", param); }
void ByteBrewTracking::TrackCusServeDone(const Params& param) {
    SendWithPlace("TrackCusServeDone", "CusServeDone", param);
}
void ByteBrewTracking::TrackCusOut(const Params& param) { SendWithPlace("TrackCusOut", "CusOut", param); }

// Builds its keys by hand instead of through PlaceKeys, because this report names only the level
// and the user, without hospital or world map. The level is the one GameData gives, not the level
// being played.
void ByteBrewTracking::TrackClaimDailyBonus(const Params& param) {
    Record("TrackClaimDailyBonus", {}, &param);
    Guard("TrackClaimDailyBonus", [&] {
        Params params = param;
        params["Level"] = std::to_string(GameData::OnGetLevel());
        params["User_id"] = tracking::UserId();
        Send("DailyBonus", params);
    });
}

namespace {

// Upgrade reports carry the wallet between the place keys and the user id.
void SendUpgrade(const char* operation, const std::string& eventName, const TrackingParams& param) {
    // Both upgrade reports come through here and differ only in the operation and event names they
    // pass.
    Record(operation, {}, &param);
    Guard(operation, [&] {
        TrackingParams params = param;
        PlaceKeys(params, Level::Current);
        // PlaceKeys has already set User_id. It is taken out and set again below so that it
        // follows the wallet keys.
        params.erase("User_id");
        // Coins are kept per world map and gems in the one currency record. Without a data model
        // both are reported as 0 and the event still goes out.
        DataModel* model = DataManager::GetDataModel();
        params["CurrentCoins"] =
            std::to_string(model ? model->GetDataWorldmap(GameSetting::IDWorldMap).CurrentCoin() : 0);
        params["CurrentGems"] = std::to_string(model ? model->currency.CurrentGem() : 0);
        params["User_id"] = tracking::UserId();
        ByteBrewTracking::Send(eventName, params);
    });
}

}  // namespace

void ByteBrewTracking::TrackUpgradeItemComplete(const Params& param) {
    // The hospital number is part of the event name, so each hospital reports under its own event:
    // hospital 3 gives ClickUpgradeHos3.
    SendUpgrade("TrackUpgradeItemComplete", "ClickUpgradeHos" + std::to_string(GameSetting::IDHospital()),
                param);
}

void ByteBrewTracking::TrackClickUpgradeItem(const Params& param) {
    SendUpgrade("TrackClickUpgradeItem", "UpgradeHos" + std::to_string(GameSetting::IDHospital()), param);
}

void ByteBrewTracking::TrackLevelMiniComplete(const Params& param) {
    Record("TrackLevelMiniComplete", {}, &param);
    Guard("TrackLevelMiniComplete", [&] {
        Params params = param;
        DataModel* model = DataManager::GetDataModel();
        // Without a data model the level is reported as 1, not 0 as the wallet values of the
        // upgrade reports are.
        params["LevelMinigame"] = std::to_string(model ? model->currency.TotalLevelMiniGamePullPin() : 1);
        params["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
        params["StateLevel"] = "Completed";
        params["User_id"] = tracking::UserId();
        Send("LevelMinigame", params);
    });
}

void ByteBrewTracking::TrackChangeDecor(const std::string& type, const Params& param) {
    // The type is merged in before Record, so the kept call shows it among the keys and not as an
    // argument. The work below then adds the place keys to this same copy, which is why they are
    // absent from the kept call.
    Params all = param;
    all["Type"] = type;
    Record("TrackChangeDecor", {}, &all);
    Guard("TrackChangeDecor", [&] {
        all["User_ID"] = tracking::UserId();
        all["Level"] = std::to_string(GameData::OnGetLevel());
        all["Hospital"] = std::to_string(GameSetting::IDHospital());
        all["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
        Send("ChangeDecor", all);
    });
}

// There are no caller keys here, so the event carries just what PlaceKeys adds.
void ByteBrewTracking::TrackBuyIAPForLevel() { SendWithPlace("BuyIAPLevel", "BuyIAPLevel", {}); }

// The hospital comes from the caller and not from GameSetting, so the report names the given
// hospital even if the current one is different. Hospital 2 is kept and sent as CompleteHos2, with
// "2" under the Hospital key.
void ByteBrewTracking::TrackCompeteHos(int hospital) {
    Record("TrackCompeteHos", {"CompleteHos" + std::to_string(hospital)}, nullptr);
    Guard("TrackCompeteHos", [&] {
        Params params{{"Level", std::to_string(GameData::OnGetLevel())},
                      {"Hospital", std::to_string(hospital)},
                      {"WorldMap", std::to_string(GameSetting::IDWorldMap)},
                      {"User_id", tracking::UserId()}};
        Send("CompleteHos" + std::to_string(hospital), params);
    });
}

// --- levels ---

namespace {

// The order is fixed: the value is the index into the four name tables in TrackLevel and is also
// cast to engine::ProgressionKind. A new or moved state needs the same change in all of them.
enum class LevelState { Started, Completed, Failed };

// One body for the three level reports, with `state` choosing each name. Failed is index 2, so it
// is kept as TrackLevelFail, carries StateLevel "Failed" outside the endless minigame, and its
// twin is LevelFailedWhenEventOpen.
void TrackLevel(LevelState state, const TrackingParams* param) {
    static constexpr const char* kOperation[] = {"TrackLevelStart", "TrackLevelComplete", "TrackLevelFail"};
    static constexpr const char* kState[] = {"Started", "Completed", "Failed"};
    static constexpr const char* kMinigameState[] = {"Started_MinigameEndless", "Completed_MinigameEndless",
                                                     "Failed_Minigame"};
    static constexpr const char* kTwin[] = {"LevelWhenOpenEvent", "LevelCompletedWhenEventOpen",
                                            "LevelFailedWhenEventOpen"};
    const int i = static_cast<int>(state);
    Record(kOperation[i], {}, param);
    Guard(kOperation[i], [&] {
        TrackingParams params = Copy(param);
        // Level::Played reports the level being played, which can differ from the player's current
        // level when an older one is replayed.
        PlaceKeys(params, Level::Played);
        // Removed here and set again after the mode and state keys, so that the user id closes the
        // list.
        params.erase("User_id");
        // Only mode 0 counts as ModeCus. Any other mode is reported as ModeTimes.
        params["ModeLevel"] = GameSetting::Mode != 0 ? "ModeTimes" : "ModeCus";
        // TypeLevel belongs to completed levels alone. Start and fail reports go without it,
        // unless the caller passed the key.
        if (state == LevelState::Completed) params["TypeLevel"] = std::to_string(GameSetting::Type);
        // The endless minigame takes its state from its own table, so a completed round reads
        // Completed_MinigameEndless where a normal level reads Completed.
        params["StateLevel"] = GameUtils::IsMinigameEndless() ? kMinigameState[i] : kState[i];
        params["User_id"] = tracking::UserId();
        // This call goes straight to the service and not through Send, so readiness has to be
        // checked here. Endless play has no fixed level to progress through and is left out, but
        // the Level event below is still sent for it.
        if (!GameUtils::IsEndLess() && !GameUtils::IsMinigameEndless() && ByteBrewTracking::IsReady())
            engine::CustomEvents::Service().NewProgressionEvent(
                static_cast<engine::ProgressionKind>(i),
                "Hospital" + std::to_string(GameSetting::IDHospital()),
                "Level" + std::to_string(GameSetting::Num_Levels));
        SendWithTwin("Level", kTwin[i], params);
    });
}

}  // namespace

void ByteBrewTracking::TrackLevelStart(const Params* param) { TrackLevel(LevelState::Started, param); }
void ByteBrewTracking::TrackLevelComplete(const Params* param) { TrackLevel(LevelState::Completed, param); }
void ByteBrewTracking::TrackLevelFail(const Params* param) { TrackLevel(LevelState::Failed, param); }

// --- purchases ---

bool ByteBrewTracking::IsPurchaseReportBlocked() {
    // The QA devices are told by their country code; the stored country name never equals a code.
    return GameSetting::isUserTest || DataLoginUtils::PlayerCountryCode() == APIServerManager::QACountryCode;
}

namespace {

// Shared by the popup's show and close reports. It sets the hospital and user id itself, because
// these reports carry no level or world map of their own.
TrackingParams PopupParams(const TrackingParams* param, const std::string& popupName, int type,
                           const std::string& definition) {
    TrackingParams params = Copy(param);
    params["PopupName"] = popupName;
    params["Type"] = PopupTypeName(type);
    params["Definition"] = definition;
    params["Hospital"] = std::to_string(GameSetting::IDHospital());
    params["User_id"] = tracking::UserId();
    return params;
}

// Shared by the click, fail and success reports of a purchase. The place keys come last, after the
// popup and product keys.
TrackingParams BuyParams(const TrackingParams* param, const std::string& popupName, int type,
                         const std::string& productId, const std::string* detail) {
    TrackingParams params = Copy(param);
    params["PopupName"] = popupName;
    params["Type"] = PopupTypeName(type);
    params["ProductId"] = productId;
    // A null `detail` means the report has none, and the key is then left out instead of being
    // sent empty. The fail report is the one that passes it.
    if (detail) params["Detail"] = *detail;
    PlaceKeys(params, Level::Current);
    return params;
}

}  // namespace

void ByteBrewTracking::TrackIAPPopupShow(const std::string& popupName, int type,
                                         const std::string& definition, const Params& param) {
    // Recorded before the block check, so a blocked call is still kept and only its event is
    // dropped.
    Record("TrackIAPPopupShow", {popupName, std::to_string(type), definition}, &param);
    Guard("TrackIAPPopupShow", [&] {
        // This return leaves just the lambda, which ends the guarded work without sending.
        if (IsPurchaseReportBlocked()) return;
        Send("IAP_POPUP_SHOW", PopupParams(&param, popupName, type, definition));
    });
}

// Forwards with an empty map and records nothing itself, so the call is kept once, by the overload
// above.
void ByteBrewTracking::TrackIAPPopupShow(const std::string& popupName, int type,
                                         const std::string& definition) {
    TrackIAPPopupShow(popupName, type, definition, Params{});
}

// Does not ask IsPurchaseReportBlocked, so closes are reported for test users too. `param` is a
// pointer here, where the show report takes a reference.
void ByteBrewTracking::TrackIAPPopupClose(const std::string& popupName, int type,
                                          const std::string& definition, const Params* param) {
    Record("TrackIAPPopupClose", {popupName, std::to_string(type), definition}, param);
    Guard("TrackIAPPopupClose",
          [&] { Send("IAP_POPUP_CLOSE", PopupParams(param, popupName, type, definition)); });
}

void ByteBrewTracking::TrackIAPClickBuy(const std::string& popupName, int popupType,
                                        const std::string& productId, const Params* parameters) {
    // The call is kept under the event name, while Guard uses the method name for its log. The
    // fail and success reports follow the same pattern, so look for both names when tracing a
    // purchase.
    Record("IAP_CLICK_BUY", {popupName, std::to_string(popupType), productId}, parameters);
    Guard("TrackIAPClickBuy", [&] {
        if (IsPurchaseReportBlocked()) return;
        // While the racing event is open, one click gives two events with the same keys.
        SendWithTwin("IAP_CLICK_BUY", "IAP_CLICK_BUY_WHEN_EVENT_RACING_OPEN",
                     BuyParams(parameters, popupName, popupType, productId, nullptr));
    });
}

void ByteBrewTracking::TrackIAPClickBuyFail(const std::string& popupName, int popupType,
                                            const std::string& productId, const std::string& detail,
                                            const Params* parameters) {
    Record("IAP_BUY_RESULT_FAIL", {popupName, std::to_string(popupType), productId, detail}, parameters);
    // The failure text travels twice: as the last recorded argument above, and as the Detail key
    // in the event.
    Guard("TrackIAPClickBuyFail", [&] {
        SendWithTwin("IAP_BUY_RESULT_FAIL", "IAP_BUY_RESULT_FAIL_WHEN_EVENT_RACING_OPEN",
                     BuyParams(parameters, popupName, popupType, productId, &detail));
    });
}

void ByteBrewTracking::TrackIAPClickBuySuccess(const std::string& popupName, int popupType,
                                               const std::string& productId, const Params* parameters) {
    Record("IAP_BUY_RESULT_SUCCESS", {popupName, std::to_string(popupType), productId}, parameters);
    Guard("TrackIAPClickBuySuccess", [&] {
        if (IsPurchaseReportBlocked()) return;
        SendWithTwin("IAP_BUY_RESULT_SUCCESS", "IAP_BUY_RESULT_SUCCESS_WHEN_EVENT_RACING_OPEN",
                     BuyParams(parameters, popupName, popupType, productId, nullptr));
    });
}

// --- ads ---

namespace {

// Ads are tied to the level being played. The user id that PlaceKeys set is dropped and added
// again so that it comes after Location.
TrackingParams AdParams(const TrackingParams* param, const std::string& location) {
    TrackingParams params = Copy(param);
    PlaceKeys(params, Level::Played);
    params.erase("User_id");
    params["Location"] = location;
    params["User_id"] = tracking::UserId();
    return params;
}

void SendAd(const char* operation, const std::string& eventName, const TrackingParams* param,
            const std::string& location) {
    Record(operation, {location}, param);
    // The parameters are built inside the guard, so a failure while looking up the place loses
    // this event and does not reach the code showing the ad.
    Guard(operation, [&] { ByteBrewTracking::Send(eventName, AdParams(param, location)); });
}

// The stored count of completed ads of this run plus one; stored after the event went.
int NextAdCount(const char* key) { return engine::Prefs::GetInt(key, 0) + 1; }

}  // namespace

void ByteBrewTracking::TrackClickAdsInter(const Params* param, const std::string& location) {
    SendAd("TrackClickAdsInter", "ClickAdsInter", param, location);
}
void ByteBrewTracking::TrackShowAdsInter(const Params* param, const std::string& location) {
    SendAd("TrackShowAdsInter", "ShowAdsInter", param, location);
}
void ByteBrewTracking::TrackClickAdsReward(const Params* param, const std::string& location) {
    SendAd("TrackClickAdsReward", "ClickAdsReward", param, location);
}
void ByteBrewTracking::TrackShowAdsReward(const Params* param, const std::string& location) {
    SendAd("TrackShowAdsReward", "ShowAdsReward", param, location);
}

void ByteBrewTracking::TrackCompleteAdsInter(const Params* param) {
    Record("TrackCompleteAdsInter", {}, param);
    Guard("TrackCompleteAdsInter", [&] {
        // Read once and used for both the event and the store. With 4 stored, the event carries
        // TotalAds "5" and 5 is then saved.
        const int total = NextAdCount("totalAdsInter");
        Params params = Copy(param);
        PlaceKeys(params, Level::Played);
        params["TotalAds"] = std::to_string(total);
        Send("CompleteAdsInter", params);
        // Reached only if nothing above threw. After a failed send the old count stays, and the
        // next completed ad uses the same number again.
        engine::Prefs::SetInt("totalAdsInter", total);
    });
}

// Does the work of the interstitial report with its own counter and a Location key, then tells two
// more services about the ad.
void ByteBrewTracking::TrackAdsRewardComplete(const Params* param, const std::string& location) {
    Record("TrackAdsRewardComplete", {location}, param);
    Guard("TrackAdsRewardComplete", [&] {
        const int total = NextAdCount("totalAdsReward");
        Params params = Copy(param);
        PlaceKeys(params, Level::Played);
        params.erase("User_id");
        params["Location"] = location;
        params["TotalAds"] = std::to_string(total);
        params["User_id"] = tracking::UserId();
        Send("CompleteAdsReward", params);
        // Saved before the two calls below, so a throw from either of them no longer affects the
        // count.
        engine::Prefs::SetInt("totalAdsReward", total);
        // A direct call to the service, which therefore needs its own readiness check, as in
        // TrackLevel.
        if (IsReady())
            engine::CustomEvents::Service().NewAdEvent(engine::AdEventKind::Reward, location,
                                                       RewardedPlacementId, AdNetworkName);
        // The social service starts on its own, so its check does not depend on whether analytics
        // is ready.
        if (engine::Social::Service().IsInitialized()) engine::Social::Service().LogAppEvent("User_WatchAds");
    });
}

}  // namespace game
