// The first analytics layer's currency, boost and live-event reports, and the statistics posts.
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/net/Http.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ByteBrewTrackingDetail.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

using tracking::Copy;
using tracking::Guard;
using tracking::kCategory;
using tracking::Level;
using tracking::PlaceKeys;
using tracking::Record;

namespace {

constexpr const char* kPlatform = "Android";

// The economy posts' counters, 0 where the type does not set them.
struct EconomyPost {
    // EconomyKeys fills at most one of these per report; the rest go to the server as 0.
    int earned = 0, bought = 0, boughtGem = 0, spent = 0, balance = 0;
};

// Posts a statistics form to the game server; the reply is ignored, a failure logged. Without a
// configured server nothing could ever deliver it, so it is not held.
void PostStatistics(const std::string& endpoint, const APIBase::Form& form) {
    APIServerManager* server = APIServerManager::Instance();
    if (!server || APIServerManager::SERVER_API_BASE_URL.empty()) return;
    // The endpoint is captured by value because the failure callback can run after this function
    // has returned and its reference has ended.
    server->SendPostAPI(endpoint, form, nullptr, [endpoint](std::int64_t code, const std::string& message) {
        ENGINE_LOG_WARNING(kCategory, "{} not delivered ({}): {}", endpoint, code, message);
    });
}

// Fills the report's keys by type; false when the type or a zero value adds no counter.
bool EconomyKeys(TrackingParams& params, EconomyPost& post, int value, TYPE_ECONOMY type,
                 bool withBoughtGem) {
    // Each row ties a type to its report key and, through a member pointer, to the matching
    // EconomyPost counter, so the report and the server post cannot disagree. A new counter type
    // needs a row here and a form field in Economy.
    struct Row {
        TYPE_ECONOMY type;
        const char* key;
        int EconomyPost::*field;
    };
    static constexpr Row kRows[] = {{TYPE_ECONOMY::EARN, "Earned", &EconomyPost::earned},
                                    {TYPE_ECONOMY::BOUGHT, "Bought", &EconomyPost::bought},
                                    {TYPE_ECONOMY::SPENT, "Spent", &EconomyPost::spent},
                                    {TYPE_ECONOMY::BOUGHTGEM, "BoughtGem", &EconomyPost::boughtGem}};
    // Handled ahead of the table because a balance of 0 is a real reading and must be sent, while
    // a zero in the other types means that nothing happened.
    if (type == TYPE_ECONOMY::BALANCE) {
        params["Balance"] = std::to_string(value);
        post.balance = value;
        return true;
    }
    // EARN with 50 sets "Earned" to "50" and post.earned to 50, then returns true. With 0 no row
    // is accepted and the result is false.
    for (const Row& row : kRows) {
        if (row.type != type || value == 0) continue;
        // Gems cannot be bought with gems: the gem report passes withBoughtGem as false, so this
        // type adds no counter there.
        if (row.type == TYPE_ECONOMY::BOUGHTGEM && !withBoughtGem) return false;
        params[row.key] = std::to_string(value);
        post.*row.field = value;
        return true;
    }
    return false;
}

// Shared by both currencies, with coins choosing the event name, the endpoint and the extra form
// field. Level 0 and endless play report nothing. Otherwise the event is sent in each case, but
// the server post follows just when EconomyKeys added a counter.
void Economy(bool coins, int level, int value, TYPE_ECONOMY type, const std::string& source) {
    if (level == 0 || GameUtils::IsEndLess()) return;
    TrackingParams params{{"AppVersion", engine::Device::AppVersion()},
                          {"Level", std::to_string(level)},
                          {"User_ID", tracking::UserId()}};
    EconomyPost post;
    const bool posted = EconomyKeys(params, post, value, type, coins);
    // A balance is a reading and not a movement, so its event names no source; the server form
    // still carries the source as "location".
    if (posted && type != TYPE_ECONOMY::BALANCE) params["Resources"] = source;
    // Must come after the line above, since it replaces the source in the event during the endless
    // minigame. It also applies to balances and to reports without a counter.
    if (GameUtils::IsMinigameEndless()) params["Resources"] = "MinigameEndless";
    tracking::SendAlways(coins ? "CoinEconomy" : "GemEconomy", params);
    // A zero movement stops here: its event has gone out with version, level and user, but a row
    // of zeros would add nothing to the server's statistics.
    if (!posted) return;
    APIBase::Form form{{"levels", std::to_string(level)},
                       {"location", source},
                       {"earned", std::to_string(post.earned)},
                       {"bought", std::to_string(post.bought)}};
    // Gem forms leave this field out altogether instead of sending it as 0.
    if (coins) form.emplace_back("bought_gem", std::to_string(post.boughtGem));
    form.emplace_back("spent", std::to_string(post.spent));
    form.emplace_back("balance", std::to_string(post.balance));
    form.emplace_back("startversion", DataLoginUtils::StartVersion());
    form.emplace_back("currentversion", DataLoginUtils::CurrentVersion());
    form.emplace_back("country", DataLoginUtils::PlayerCountry());
    form.emplace_back("platform", kPlatform);
    if (coins) ENGINE_LOG_INFO(kCategory, "CoinEconomyServer {}", post.earned);
    PostStatistics(coins ? "save-coins" : "save-gems", form);
}

// "ChangeType" .. "ValueChange" of a currency change, then the place keys.
TrackingParams ChangeKeys(const TrackingParams* param, const std::string& changeType, TYPE_ECONOMY type,
                          const std::string& detail, int value, int balance) {
    // Starts from the caller's parameters and then writes its own keys, so a caller's value under
    // one of these names is replaced.
    TrackingParams params = Copy(param);
    params["ChangeType"] = changeType;
    params["Type"] = EnumToString(type);
    params["Definition"] = detail;
    // The balance is the one after the change, so the currency must be updated before the change
    // is tracked. The earlier value is worked back from it: balance 120 and value 20 give 100
    // before and 120 after.
    params["ValueBefor"] = std::to_string(balance - value);
    params["ValueAfter"] = std::to_string(balance);
    params["ValueChange"] = std::to_string(value);
    PlaceKeys(params, Level::Current);
    return params;
}

// Pairs values with kKeys by position, and keys beyond the end of the list are sent as empty text.
// Callers can therefore pass a short list, such as four entries to reach "Boost", but must fill
// the earlier positions with empty strings.
void MinigameTimeUp(const TrackingParams* param, const std::vector<std::string>& values) {
    static constexpr const char* kKeys[] = {"GemEarn", "CoinEarn",   "Gempent", "Boost",
                                            "NumPlay", "NumPlayGem", "lose",    "win"};
    TrackingParams params = Copy(param);
    params["User_id"] = tracking::UserId();
    for (std::size_t i = 0; i < std::size(kKeys); ++i) params[kKeys[i]] = i < values.size() ? values[i] : "";
    ByteBrewTracking::Send("Minigame_TimeUp", params);
}

// Unlike MinigameTimeUp, this reads values[i] for every key without a length test, so callers must
// pass eight entries in the order of kKeys, with empty strings for those they do not know.
void EmergencyRush(const TrackingParams* param, const std::vector<std::string>& values) {
    if (!GameUtils::IsEventEmergencyRush()) return;
    static constexpr const char* kKeys[] = {"NumUser",   "GemEarn",    "CoinEarn", "GempSent",
                                            "BoostEarn", "BoostSpent", "TimePlay", "Coinspent"};
    TrackingParams params = Copy(param);
    params["User_id"] = tracking::UserId();
    for (std::size_t i = 0; i < std::size(kKeys); ++i) params[kKeys[i]] = values[i];
    ByteBrewTracking::Send("EventEmergencyRush", params);
}

// Without a data model the balance reads as 0, so reports can still be built before a save is
// loaded.
int GemBalance() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.CurrentGem() : 0;
}

// Coins are kept per world map, so this is the balance of the map in GameSetting::IDWorldMap and
// not a total over all maps.
int CoinBalance() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->GetDataWorldmap(GameSetting::IDWorldMap).CurrentCoin() : 0;
}

}  // namespace

void ByteBrewTracking::TrackGemChange(const std::string& changeType, TYPE_ECONOMY type,
                                      const std::string& detail, int value, const Params* param) {
    // Recorded ahead of every gate, so the log also shows calls that end up sending nothing.
    AnalyticsRecorder::Record(
        {"TrackGemChange", {changeType, EnumToString(type), detail, std::to_string(value)}});
    Guard("TrackGemChange", [&] {
        // Read once, so the minigame event and the change report work from the same balance.
        const int balance = GemBalance();
        // Stands before the readiness test below, so the minigame event is handed to Send whatever
        // IsReady returns.
        if (value > 0 && GameUtils::IsMinigameEndless())
            MinigameTimeUp(nullptr, {"", "", std::to_string(balance - value)});
        // Ends both remaining reports: a zero change or a layer that is not ready gives neither
        // GemChange nor GemEconomy.
        if (value == 0 || !IsReady()) return;
        // The minigame name replaces the change type in GemChange alone. Economy below still
        // receives the original changeType as its source and applies its own minigame override to
        // "Resources".
        const std::string kind = GameUtils::IsMinigameEndless() ? "MinigameEndles" : changeType;
        Send("GemChange", ChangeKeys(param, kind, type, detail, value, balance));
        Economy(false, GameSetting::Num_Levels, value, type, changeType);
    });
}

// Differs from the gem version in its gates: it tests neither for zero nor for IsReady and sends
// through SendAlways. A zero change therefore still produces a CoinChange event with equal values
// before and after.
void ByteBrewTracking::TrackCoinChange(const std::string& changeType, TYPE_ECONOMY type,
                                       const std::string& detail, int value, const Params* param) {
    AnalyticsRecorder::Record(
        {"TrackCoinChange", {changeType, EnumToString(type), detail, std::to_string(value)}});
    Guard("TrackCoinChange", [&] {
        // Economy has its own level and endless gates, so in endless play this sends nothing while
        // the CoinChange event below still goes out.
        Economy(true, GameSetting::Num_Levels, value, type, changeType);
        tracking::SendAlways("CoinChange", ChangeKeys(param, changeType, type, detail, value, CoinBalance()));
    });
}

// Direct entry to the economy report for callers that know the level and source. It sends no
// GemChange event, whereas TrackGemChange sends both and takes the level from
// GameSetting::Num_Levels.
void ByteBrewTracking::GemEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source) {
    AnalyticsRecorder::Record(
        {"GemEconomy", {std::to_string(level), std::to_string(value), EnumToString(type), source}});
    Guard("GemEconomy", [&] { Economy(false, level, value, type, source); });
}

// The coin counterpart of GemEconomy; here BOUGHTGEM counts, and the server form includes
// "bought_gem".
void ByteBrewTracking::CoinEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source) {
    AnalyticsRecorder::Record(
        {"CoinEconomy", {std::to_string(level), std::to_string(value), EnumToString(type), source}});
    Guard("CoinEconomy", [&] { Economy(true, level, value, type, source); });
}

void ByteBrewTracking::TrackBoostChange(const std::string& changeType, const std::string& detail,
                                        TYPE_ECONOMY type, const Params& param) {
    Record("TrackBoostChange", {changeType, detail, EnumToString(type)}, &param);
    Guard("TrackBoostChange", [&] {
        const bool minigame = GameUtils::IsMinigameEndless();
        // The fourth position is "Boost", so the minigame event carries the economy type there. It
        // is sent ahead of the readiness test, as in TrackGemChange.
        if (minigame) MinigameTimeUp(nullptr, {"", "", "", EnumToString(type)});
        if (!IsReady()) return;
        // The caller's map is const, so the keys are added to a copy; they replace any the caller
        // set under the same names.
        Params params = param;
        params["ChangeType"] = changeType;
        // The suffix is joined without a separator: a detail of "Shop" becomes
        // "ShopMinigameEndless" during the endless minigame.
        params["Detail"] = minigame ? detail + "MinigameEndless" : detail;
        params["Type"] = EnumToString(type);
        PlaceKeys(params, Level::Current);
        Send("BoostChange", params);
    });
}

void ByteBrewTracking::TrackEventMinigameTimeUp(const Params* param, const std::string& GemEarn,
                                                const std::string& CoinEarn, const std::string& Gempent,
                                                const std::string& Boost, const std::string& NumPlay,
                                                const std::string& NumPlayGem, const std::string& lose,
                                                const std::string& win) {
    Record("TrackEventMinigameTimeUp", {GemEarn, CoinEarn, Gempent, Boost, NumPlay, NumPlayGem, lose, win},
           param);
    Guard("TrackEventMinigameTimeUp", [&] {
        // The order here must match kKeys in MinigameTimeUp, since nothing but the position links
        // a value to its key.
        MinigameTimeUp(param, {GemEarn, CoinEarn, Gempent, Boost, NumPlay, NumPlayGem, lose, win});
    });
}

void ByteBrewTracking::TrackEventMinigameTimeUp(const std::string& result) {
    AnalyticsRecorder::Record({"TrackEventMinigameTimeUp", {result}});
    // The result takes the seventh position, so it is sent under "lose" and the other seven keys
    // go out empty.
    Guard("TrackEventMinigameTimeUp", [&] { MinigameTimeUp(nullptr, {"", "", "", "", "", "", result, ""}); });
}

void ByteBrewTracking::TrackEventEmergencyRush(const Params* param, const std::string& NumUser,
                                               const std::string& GemEarn, const std::string& CoinEarn,
                                               const std::string& Gemspent, const std::string& BoostEarn,
                                               const std::string& BoostSpent, const std::string& TimePlay,
                                               const std::string& Coinspent) {
    // Tested before recording, so calls outside the event leave no entry in the log. EmergencyRush
    // repeats the test for itself.
    if (!GameUtils::IsEventEmergencyRush()) return;
    Record("TrackEventEmergencyRush",
           {NumUser, GemEarn, CoinEarn, Gemspent, BoostEarn, BoostSpent, TimePlay, Coinspent}, param);
    Guard("TrackEventEmergencyRush", [&] {
        EmergencyRush(param,
                      {NumUser, GemEarn, CoinEarn, Gemspent, BoostEarn, BoostSpent, TimePlay, Coinspent});
    });
}

void ByteBrewTracking::TrackEventEmergencyRush(const Params& param, const std::string& NumUser,
                                               const std::string& GemEarn, const std::string& CoinEarn,
                                               const std::string& Gemspent, const std::string& BoostEarn,
                                               const std::string& BoostSpent, const std::string& TimePlay,
                                               const std::string& Coinspent) {
    // Forwards to the pointer overload and records nothing itself, so each call is logged once.
    TrackEventEmergencyRush(&param, NumUser, GemEarn, CoinEarn, Gemspent, BoostEarn, BoostSpent, TimePlay,
                            Coinspent);
}

// Reports gem spending alone: 30 is logged as "Gemspent=30" and sent as "30" under "GempSent",
// with the other seven keys empty.
void ByteBrewTracking::TrackEventEmergencyRush(int gemSpent) {
    if (!GameUtils::IsEventEmergencyRush()) return;
    AnalyticsRecorder::Record({"TrackEventEmergencyRush", {"Gemspent=" + std::to_string(gemSpent)}});
    Guard("TrackEventEmergencyRush", [&] {
        EmergencyRush(nullptr, {"", "", "", std::to_string(gemSpent), "", "", "", ""});
    });
}

void ByteBrewTracking::TrackEventOnePurchaseOnly(const Params* param, const std::string& NumShow,
                                                 const std::string& NumBuy, const std::string& BuyOffer) {
    // The log entry holds the three named values; the caller's extra parameters go into the event
    // but not into this entry.
    AnalyticsRecorder::Record({"TrackEventOnePurchaseOnly", {NumShow, NumBuy, BuyOffer}});
    Guard("TrackEventOnePurchaseOnly", [&] {
        Params params = Copy(param);
        params["NumShow"] = NumShow;
        params["NumBuy"] = NumBuy;
        params["BuyOffer"] = BuyOffer;
        Send("EventOnePurchaseOnly", params);
    });
}

void ByteBrewTracking::TrackADSCoinGameLose(const Params* param, const std::string& NumUp,
                                            const std::string& NumCoin) {
    Record("TrackADSCoinGameLose", {NumUp, NumCoin}, param);
    Guard("TrackADSCoinGameLose", [&] {
        Params params = Copy(param);
        params["NumUp"] = NumUp;
        params["NumCoin"] = NumCoin;
        // Asks for the place keys with Level::Played, where the currency and boost reports in this
        // file use Level::Current.
        PlaceKeys(params, Level::Played);
        Send("ADSCoinGameLose", params);
    });
}

// --- statistics posts ---

void ByteBrewTracking::UserDropDatabase(int level, int start, int complete, int fail) {
    AnalyticsRecorder::Record(
        {"UserDropDatabase",
         {std::to_string(level), std::to_string(start), std::to_string(complete), std::to_string(fail)}});
    Guard("UserDropDatabase", [&] {
        // Both endless modes are left out of the per-level statistics; the call has already been
        // recorded by then.
        if (GameUtils::IsEndLess() || GameUtils::IsMinigameEndless()) return;
        DataModel* model = DataManager::GetDataModel();
        // Goes through PostStatistics, so without a game server the form is dropped quietly.
        // Without a data model "db_type" is sent as 0.
        PostStatistics("user_drop_save",
                       {{"levels", std::to_string(level)},
                        {"start_level", std::to_string(start)},
                        {"complete", std::to_string(complete)},
                        {"fail", std::to_string(fail)},
                        {"start_version", DataLoginUtils::StartVersion()},
                        {"current_version", DataLoginUtils::CurrentVersion()},
                        {"db_type", std::to_string(model ? model->currency.TypeDatabase() : 0)},
                        {"country", DataLoginUtils::PlayerCountry()},
                        {"platform", kPlatform}});
    });
}

namespace {

// A configured statistics server wins over the game server. Trailing slashes are stripped before
// the path is added, so kLevelAggregatePath has to supply its own separator. An empty result tells
// the caller that there is nowhere to post.
std::string LevelStatsUrl() {
    std::string base = ByteBrewTracking::LevelStatsServerUrl.empty() ? BundleLinks::Server()
                                                                     : ByteBrewTracking::LevelStatsServerUrl;
    if (base.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + ByteBrewTracking::kLevelAggregatePath;
}

}  // namespace

// Sends one level's aggregate straight through engine::Http and not through APIServerManager, so
// it works without that manager and can go to a server of its own.
void ByteBrewTracking::UserDropByteLevel(int level, int plays, int complete) {
    AnalyticsRecorder::Record(
        {"UserDropByteLevel", {std::to_string(level), std::to_string(plays), std::to_string(complete)}});
    Guard("UserDropByteLevel", [&] {
        if (GameUtils::IsEndLess() || GameUtils::IsMinigameEndless()) return;
        const std::string url = LevelStatsUrl();
        if (url.empty()) return;
        engine::HttpOptions options;
        // This request has its own time limit, taken from the class setting and not from the
        // default options.
        options.timeoutSeconds = LevelAggregateTimeout;
        options.headers = {{"Accept", "application/json"}};
        engine::Http::PostForm(
            url,
            {{"level", std::to_string(level)},
             {"plays", std::to_string(plays)},
             {"is_complete", std::to_string(complete)},
             {"start_version", DataLoginUtils::StartVersion()},
             {"current_version", DataLoginUtils::CurrentVersion()},
             {"country", DataLoginUtils::PlayerCountry()},
             {"platform", kPlatform},
             {"gameCode", kGameCode}},
            [](const engine::HttpResponse& reply) {
                // Delivery needs status 200 and a body, since an empty reply confirms nothing. A
                // 204, or a 200 without a body, is therefore logged as not delivered; the post is
                // not repeated.
                if (reply.ok() && reply.status == 200 && !reply.body.empty()) return;
                ENGINE_LOG_WARNING(kCategory, "level aggregate not delivered ({}): {}", reply.status,
                                   reply.error.empty() ? "empty reply" : reply.error);
            },
            nullptr, options);
    });
}

}  // namespace game
