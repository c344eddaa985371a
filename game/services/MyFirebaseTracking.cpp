/*
 * Turns game moments into events and user properties for MyFirebase. A typical tracking method
 * notes its call in AnalyticsRecorder, builds a parameter list from the caller's values and the
 * current level, hospital and user, and passes it to Track, which sends it and then refreshes the
 * player type properties. The setters go through Property instead, which sends no event and so
 * cannot loop back into Track. Whether a number travels as an integer or as text differs from
 * event to event and is part of what the service receives, so keep it when editing.
 */
#include "game/services/MyFirebaseTracking.h"

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/patients/CusController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ByteBrewTrackingDetail.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Builds the recorder's form, "name=value" in the caller's order; null gives an empty list.
std::vector<std::string> Pairs(const TrackingParams* param) {
    std::vector<std::string> args;
    if (param)
        for (const auto& [name, value] : *param) args.push_back(name + "=" + value);
    return args;
}

// Keeps the caller's values as text; null gives an empty list, to which the fixed keys can still
// be added.
FirebaseParams Texts(const TrackingParams* param) {
    FirebaseParams out;
    if (param)
        for (const auto& [name, value] : *param) out.emplace_back(name, value);
    return out;
}

// Sets a key where it stands, or appends it.
void Put(FirebaseParams& params, const std::string& key, FirebaseValue value) {
    // Replacing in place keeps the order and avoids sending a key twice: a caller's "level" with
    // the text "7" becomes the integer 7 at the same position. Since the methods call this after
    // Texts, their own values win over the caller's.
    for (auto& [name, v] : params)
        if (name == key) {
            v = std::move(value);
            return;
        }
    params.emplace_back(key, std::move(value));
}

int UserId() { return DataLoginUtils::SyncUserId(); }

// Reaches the service through getInstance, so the first event may create the connection; until it
// is ready, events wait in its queue. The type properties follow the event and are sent again
// after each one.
void Track(const std::string& eventName, const FirebaseParams& params) {
    tracking::Guard(eventName.c_str(), [&] {
        if (MyFirebase* firebase = MyFirebase::getInstance()) firebase->TrackEvent(eventName, &params);
        MyFirebaseTracking::SetTypePlayer();
    });
}

// "level", "restaurant_id", "user_id" as integers after the caller's keys.
void TrackWithPlace(const std::string& eventName, FirebaseParams params, int level) {
    Put(params, "level", level);
    Put(params, "restaurant_id", GameSetting::IDHospital());
    Put(params, "user_id", UserId());
    Track(eventName, params);
}

// The patient events carry all three values as text and, unlike TrackWithPlace, name no user.
FirebaseParams PatientParams(int index) {
    return {{"Level", std::to_string(GameData::OnGetLevel())},
            {"Cus_Index", std::to_string(index)},
            {"Hospital", std::to_string(GameSetting::IDHospital())}};
}

// Level 0 stands for the current level; another number is sent as given. The key of the source is
// a parameter because earning names it "source_type" and spending "source".
FirebaseParams ResourceParams(int level, const char* sourceKey, const std::string& source,
                              const std::string& sourceId, const std::string& itemId, int value) {
    return {{"Level", std::to_string(level == 0 ? GameData::OnGetLevel() : level)},
            {"Hospital", std::to_string(GameSetting::IDHospital())},
            {"User_id", std::to_string(UserId())},
            {sourceKey, source},
            {"source_id", sourceId},
            {"item_id", itemId},
            {"value", std::to_string(value)}};
}

// Called before the resource event, so the balance properties are handed over ahead of the event
// they belong to.
void RefreshWallet() {
    MyFirebaseTracking::SetRemainingCoins();
    MyFirebaseTracking::SetRemainingGems();
    MyFirebaseTracking::SetMaxLevel();
}

// A property set before the service is ready is dropped by SetUserProperty, not queued, so it has
// to be set again later to arrive.
void Property(const std::string& key, const std::string& value) {
    tracking::Guard("SetUserProperty", [&] {
        if (MyFirebase* firebase = MyFirebase::getInstance()) firebase->SetUserProperty(key, value);
    });
}

}  // namespace

// --- events ---

void MyFirebaseTracking::TrackEarnSource(const std::string& source_type, const std::string& source_id,
                                         const std::string& item_id, int value, int level) {
    AnalyticsRecorder::Record(
        {"TrackEarnSource", {source_type, source_id, item_id, std::to_string(value), std::to_string(level)}});
    // The record above keeps the level as passed, so a 0 stays 0 there, while ResourceParams
    // replaces it in the event.
    RefreshWallet();
    Track("earn_resource", ResourceParams(level, "source_type", source_type, source_id, item_id, value));
}

void MyFirebaseTracking::TrackSpentSource(const std::string& source, const std::string& source_id,
                                          const std::string& item_id, int value, int level) {
    AnalyticsRecorder::Record(
        {"TrackSpentSource", {source, source_id, item_id, std::to_string(value), std::to_string(level)}});
    RefreshWallet();
    Track("spent_resource", ResourceParams(level, "source", source, source_id, item_id, value));
}

void MyFirebaseTracking::TrackCusInit(int index) {
    // Only the index is recorded; the level and hospital are read afterwards for the event.
    AnalyticsRecorder::Record({"FirebaseCusInit", {std::to_string(index)}});
    Track("CusInit", PatientParams(index));
}
void MyFirebaseTracking::TrackCusServe(int index) {
    AnalyticsRecorder::Record({"FirebaseCusServe", {std::to_string(index)}});
    Track("CusServe", PatientParams(index));
}
void MyFirebaseTracking::TrackCusServeDone(int index) {
    AnalyticsRecorder::Record({"FirebaseCusServeDone", {std::to_string(index)}});
    Track("CusServeDone", PatientParams(index));
}

void MyFirebaseTracking::TrackGameWin(Params& param) {
    // Writes into the caller's own parameters, which still hold these three texts after the call.
    // It comes before the record so that the record shows them too.
    param.insert_or_assign("level", std::to_string(GameData::OnGetLevel()));
    param.insert_or_assign("restaurant_id", std::to_string(GameSetting::IDHospital()));
    param.insert_or_assign("user_id", std::to_string(UserId()));
    AnalyticsRecorder::Record({"TrackGameWin", Pairs(&param)});
    FirebaseParams params = Texts(&param);
    // The three keys already exist as text here; TrackWithPlace swaps them for integers where they
    // stand. At level 12 the record says "level=12" and the event carries the integer 12.
    TrackWithPlace("GameWin", std::move(params), GameData::OnGetLevel());
}

void MyFirebaseTracking::TrackGameLose(const Params& param) {
    // Unlike a win, the caller's parameters stay untouched and the record lacks the level,
    // hospital and user, which only the event gets.
    AnalyticsRecorder::Record({"TrackGameLose", Pairs(&param)});
    TrackWithPlace("GameLose", Texts(&param), GameData::OnGetLevel());
}

void MyFirebaseTracking::TrackLevelEnd(int level, int result, int coins, const Params* param) {
    AnalyticsRecorder::Record(
        {"TrackLevelEnd", {std::to_string(level), std::to_string(result), std::to_string(coins)}});
    FirebaseParams params = Texts(param);
    // The level comes from the argument and not from GameData, so the event names the level the
    // caller means.
    Put(params, "level", level);
    Put(params, "restaurant_id", GameSetting::IDHospital());
    Put(params, "win", result);
    // Outside a running level there may be no controller; "play_time" is then left out of the
    // additions instead of being sent as 0. A fraction is cut off, so 93.7 is sent as 93. The same
    // holds for "max_cus" and its controller.
    if (GameController* driver = GameController::Instance())
        Put(params, "play_time", static_cast<int>(driver->_TimePlay));
    if (CusController* patients = CusController::Instance()) Put(params, "max_cus", patients->MaxCusInit);
    Put(params, "max_coin", coins);
    Put(params, "user_id", UserId());
    Track("Level_End", params);
}

void MyFirebaseTracking::TrackLevelEndMinigame(int level, int result, int coins, const Params* param) {
    AnalyticsRecorder::Record(
        {"TrackLevelEndMinigame", {std::to_string(level), std::to_string(result), std::to_string(coins)}});
    // Same shape as TrackLevelEnd, but without "play_time" and "max_cus", so it needs neither
    // controller.
    FirebaseParams params = Texts(param);
    Put(params, "level", level);
    Put(params, "restaurant_id", GameSetting::IDHospital());
    Put(params, "win", result);
    Put(params, "max_coin", coins);
    Put(params, "user_id", UserId());
    Track("Level_End_Minigame", params);
}

void MyFirebaseTracking::TrackLevelStart(int level, int step, const Params* param) {
    AnalyticsRecorder::Record({"TrackLevelStart", {std::to_string(level), std::to_string(step)}});
    // The caller's extra parameters are not in the record, which holds only the level and step,
    // but they do go out with the event.
    FirebaseParams params = Texts(param);
    Put(params, "level", level);
    Put(params, "restaurant_id", GameSetting::IDHospital());
    Put(params, "step", step);
    Put(params, "user_id", UserId());
    Track("Level_Start", params);
}

void MyFirebaseTracking::TrackShowPopup(const std::string& namePopup, GROUP_POPUP group) {
    AnalyticsRecorder::Record({"TrackShowPopup", {namePopup, EnumToString(group)}});
    // The enum goes through FirebaseValue's enum constructor and is sent as its name, the same
    // text as in the record. The user is an integer here.
    Track("ShowPopup", {{"PopupName", namePopup}, {"Group", group}, {"user_id", UserId()}});
}

void MyFirebaseTracking::TrackInAppPurchase(const std::string& eventName, int price,
                                            const std::string& productID) {
    AnalyticsRecorder::Record({"TrackInAppPurchase", {eventName, std::to_string(price), productID}});
    // The event name is the caller's choice and is sent as it stands; price and user are integers
    // and the product is text.
    Track(eventName, {{"price", price}, {"user_id", UserId()}, {"productID", productID}});
}

void MyFirebaseTracking::TrackIAPClickBuySuccess(const std::string& popupName, int popupType,
                                                 const std::string& productId) {
    AnalyticsRecorder::Record(
        {"FirebaseIAPClickBuySuccess", {popupName, std::to_string(popupType), productId}});
    // The record is made first, so a blocked report still leaves its trace there while no event is
    // sent.
    if (ByteBrewTracking::IsPurchaseReportBlocked()) return;
    Track("IAP_BUY_RESULT_SUCCESS", {{"PopupName", popupName},
                                     {"Type", popupType == 1 ? "AUTO_SHOW" : "CLICK_OPEN"},
                                     {"ProductId", productId},
                                     {"Level", std::to_string(GameData::OnGetLevel())},
                                     {"Hospital", std::to_string(GameSetting::IDHospital())},
                                     {"WorldMap", std::to_string(GameSetting::IDWorldMap)},
                                     {"User_id", std::to_string(UserId())}});
}

void MyFirebaseTracking::TrackCustomEvent(const std::string& eventName, const Params* param) {
    // The record begins with the event name, followed by the caller's pairs only; the level,
    // hospital and user are added afterwards, for the event.
    std::vector<std::string> args{eventName};
    for (std::string& pair : Pairs(param)) args.push_back(std::move(pair));
    AnalyticsRecorder::Record({"Firebase.CustomEventTracking", std::move(args)});
    TrackWithPlace(eventName, Texts(param), GameData::OnGetLevel());
}

void MyFirebaseTracking::CustomEventTracking(const std::string& name,
                                             const std::map<std::string, std::string>& parameters) {
    // A std::map is walked in key order, so the parameters come out sorted by name and not in the
    // order they were inserted.
    const TrackingParams param(parameters.begin(), parameters.end());
    TrackCustomEvent(name, &param);
}

// MaxController calls this for each paid ad, with the ad's placement as location, the last
// rewarded location as detail and the revenue already turned into text.
void MyFirebaseTracking::TrackWatchAds(const std::string& location, const std::string& detail,
                                       const std::string& revenue, const Params* param) {
    AnalyticsRecorder::Record({"TrackWatchAds", {location, detail, revenue}});
    FirebaseParams params = Texts(param);
    // The fixed keys replace equal ones from the caller, so a caller cannot override "location" or
    // "revenue" through param.
    Put(params, "level", GameData::OnGetLevel());
    Put(params, "restaurant_id", GameSetting::IDHospital());
    Put(params, "user_id", UserId());
    Put(params, "location", location);
    Put(params, "detail", detail);
    Put(params, "revenue", revenue);
    Track("WatchAds", params);
}

void MyFirebaseTracking::TrackClaimAchievent(int achievement_id, const std::string& achievement_name,
                                             int value, const Params* param) {
    AnalyticsRecorder::Record({"TrackClaimAchievent", {std::to_string(achievement_id), achievement_name}});
    FirebaseParams params = Texts(param);
    Put(params, "achievement_id", achievement_id);
    Put(params, "achievement_name", achievement_name);
    Put(params, "value", value);
    // The reward is reported as gems whatever the achievement, and this replaces an "item_id"
    // given by the caller. Neither it nor the value appears in the record.
    Put(params, "item_id", "Gem");
    Track("achievement", params);
}

void MyFirebaseTracking::TrackTutorial(const std::string& step, const std::string& tusName,
                                       const std::string& tutorial_type) {
    AnalyticsRecorder::Record({"TrackTutorial", {step, tusName, tutorial_type}});
    // Read once, so the two reports below agree on level, hospital and user.
    const int level = GameData::OnGetLevel();
    const std::string hospital = std::to_string(GameSetting::IDHospital());
    const std::string user = std::to_string(UserId());
    Track("tutorial", {{"Level", level},
                       {"Hospital", hospital},
                       {"User_id", user},
                       {"step_id", step},
                       {"step_name", tusName},
                       {"tutorial_type", tutorial_type}});
    // The second report goes out under its own guard and carries the level as text, where the
    // first sends an integer. Its name ends in Num_Levels: with 12 there it is "Tutorials12", so a
    // change of that number starts a new event name.
    tracking::Guard("Tutorials", [&] {
        tracking::SendAlways("Tutorials" + std::to_string(GameSetting::Num_Levels),
                             {{"Level", std::to_string(level)},
                              {"Hospital", hospital},
                              {"User_id", user},
                              {"step_id", step},
                              {"step_name", tusName},
                              {"tutorial_type", tutorial_type}});
    });
}

void MyFirebaseTracking::TrackConstructions(int construction_id, const std::string& construction_name) {
    AnalyticsRecorder::Record({"TrackConstructions", {std::to_string(construction_id), construction_name}});
    // Only the level is an integer here; the hospital, user and construction ids go as text.
    Track("constructions", {{"Level", GameData::OnGetLevel()},
                            {"Hospital", std::to_string(GameSetting::IDHospital())},
                            {"User_id", std::to_string(UserId())},
                            {"construction_id", std::to_string(construction_id)},
                            {"construction_name", construction_name}});
}

// --- user properties ---

void MyFirebaseTracking::SetUserProperties(const std::string& key, const std::string& value) {
    // Leaves no record, so the recorder does not show properties set through here.
    Property(key, value);
}

void MyFirebaseTracking::SetUserID() {
    AnalyticsRecorder::Record({"SetUserID", {std::to_string(UserId())}});
    // The key is "player_id", although events name the same number "user_id" or "User_id".
    Property("player_id", std::to_string(UserId()));
}

void MyFirebaseTracking::SetMaxRes() {
    // Reads world map 1 whichever map is being played. Without a data model nothing is sent, so
    // the service keeps its previous value.
    if (DataModel* model = DataManager::GetDataModel())
        Property("max_res", std::to_string(model->GetDataWorldmap(1).HospitalUnlocked()));
}

void MyFirebaseTracking::SetMaxLevel() { Property("max_level", std::to_string(GameData::OnGetLevel())); }

// Takes the running total and not an increase: the property is overwritten, so passing 1 for a
// third purchase would report 1.
void MyFirebaseTracking::SetIAPCount(int total) {
    AnalyticsRecorder::Record({"SetIAPCount", {std::to_string(total)}});
    Property("iap_count", std::to_string(total));
}

// The ad total comes from OnRewardedHidden in MaxController, which raises its counter first, so
// the ad just closed is included.
void MyFirebaseTracking::SetIAACount(int total) { Property("iaa_count", std::to_string(total)); }
void MyFirebaseTracking::SetOnlineTimes(int total) { Property("online_time", std::to_string(total)); }

void MyFirebaseTracking::SetRemainingCoins() {
    // Like SetMaxRes, this looks at world map 1 only; the gems below belong to the whole account
    // data and need no map.
    if (DataModel* model = DataManager::GetDataModel())
        Property("remaining_coin", std::to_string(model->GetDataWorldmap(1).CurrentCoin()));
}

void MyFirebaseTracking::SetRemainingGems() {
    if (DataModel* model = DataManager::GetDataModel())
        Property("remaining_gem", std::to_string(model->currency.CurrentGem()));
}

void MyFirebaseTracking::SetRemainingKeys() {
    // Keys are kept per hospital, so this reports those of the current one and changes meaning
    // when the player moves. A hospital with no saved "Key" counts as 0.
    if (DataModel* model = DataManager::GetDataModel())
        Property("remaining_key",
                 std::to_string(model->GetDataHospital(GameSetting::IDHospital()).GetInt("Key", 0)));
}

void MyFirebaseTracking::SetTypePlayer() {
    // Before the configuration exists only "type_user" is sent. Since Track calls this after its
    // events, "type_player" follows with the first event after the configuration appears.
    if (const GameConfigManager* config = GameConfigManager::Instance())
        Property("type_player", config->tableGameConfig.TypeDatabase);
    Property("type_user", ByteBrewTracking::TypeUser);
}

}  // namespace game
