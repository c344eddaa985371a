#include "game/services/ByteBrewTracking.h"

#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"

namespace game {

ByteBrewTracking* ByteBrewTracking::Instance() {
    static ByteBrewTracking instance;
    return &instance;
}

void ByteBrewTracking::TrackCoinChange(const std::string& changeType, TYPE_ECONOMY type,
                                       const std::string& detail, int value, const Params*) {
    AnalyticsRecorder::Record(
        {"TrackCoinChange", {changeType, EnumToString(type), detail, std::to_string(value)}});
}

void ByteBrewTracking::TrackGemChange(const std::string& changeType, TYPE_ECONOMY type,
                                      const std::string& detail, int value, const Params*) {
    AnalyticsRecorder::Record(
        {"TrackGemChange", {changeType, EnumToString(type), detail, std::to_string(value)}});
}

void ByteBrewTracking::TrackBoostChange(const std::string& changeType, const std::string& detail,
                                        TYPE_ECONOMY type, const Params& param) {
    std::vector<std::string> args{changeType, detail, EnumToString(type)};
    for (const auto& [name, value] : param) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({"TrackBoostChange", std::move(args)});
}

void ByteBrewTracking::TrackConnectServer(const std::string& eventName, ConnectServerState state) {
    static constexpr const char* kStates[] = {"StartConnect", "Connected", "ConnectError"};
    AnalyticsRecorder::Record({"TrackConnectServer", {eventName, kStates[static_cast<int>(state)]}});
}

void ByteBrewTracking::TrackEventOnePurchaseOnly(const Params*, const std::string& NumShow,
                                                 const std::string& NumBuy, const std::string& BuyOffer) {
    AnalyticsRecorder::Record({"TrackEventOnePurchaseOnly", {NumShow, NumBuy, BuyOffer}});
}

namespace {

void RecordCustom(const char* operation, const ByteBrewTracking::Params& param) {
    std::vector<std::string> args;
    for (const auto& [name, value] : param) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({operation, std::move(args)});
}

}  // namespace

void ByteBrewTracking::TrackClickUpgradeItem(const Params& param) { RecordCustom("TrackClickUpgradeItem", param); }
void ByteBrewTracking::TrackChangeDecor(const std::string& type, const Params& param) {
    Params all = param;
    all["Type"] = type;
    RecordCustom("TrackChangeDecor", all);
}
void ByteBrewTracking::TrackUpgradeItemComplete(const Params& param) {
    RecordCustom("TrackUpgradeItemComplete", param);
}

void ByteBrewTracking::TrackEventEmergencyRush(const Params&, const std::string& NumUser, const std::string& GemEarn,
                                               const std::string& CoinEarn, const std::string& Gemspent,
                                               const std::string& BoostEarn, const std::string& BoostSpent,
                                               const std::string& TimePlay, const std::string& Coinspent) {
    if (!GameSetting::isEmergencyRush) return;
    AnalyticsRecorder::Record({"TrackEventEmergencyRush",
                               {NumUser, GemEarn, CoinEarn, Gemspent, BoostEarn, BoostSpent, TimePlay, Coinspent}});
}

void ByteBrewTracking::TrackIAPPopupShow(const std::string& popupName, int type, const std::string& definition,
                                         const Params& param) {
    std::vector<std::string> args{popupName, std::to_string(type), definition};
    for (const auto& [name, value] : param) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({"TrackIAPPopupShow", std::move(args)});
}

void ByteBrewTracking::CustomEventTracking(const std::string& eventName,
                                           const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!serviceStarted) return;
    std::vector<std::string> args{eventName};
    for (const auto& [name, value] : parameters) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({"CustomEventTracking", std::move(args)});
}

namespace {

void RecordPurchase(const char* event, const std::string& popupName, int popupType, const std::string& productId,
                    const std::string* detail, const ByteBrewTracking::Params* parameters) {
    std::vector<std::string> args{popupName, std::to_string(popupType), productId};
    if (detail) args.push_back(*detail);
    if (parameters)
        for (const auto& [name, value] : *parameters) args.push_back(name + "=" + value);
    AnalyticsRecorder::Record({event, std::move(args)});
}

}  // namespace

void ByteBrewTracking::TrackIAPClickBuy(const std::string& popupName, int popupType, const std::string& productId,
                                        const Params* parameters) {
    RecordPurchase("IAP_CLICK_BUY", popupName, popupType, productId, nullptr, parameters);
}

void ByteBrewTracking::TrackIAPClickBuyFail(const std::string& popupName, int popupType,
                                            const std::string& productId, const std::string& detail,
                                            const Params* parameters) {
    RecordPurchase("IAP_BUY_RESULT_FAIL", popupName, popupType, productId, &detail, parameters);
}

void ByteBrewTracking::TrackIAPClickBuySuccess(const std::string& popupName, int popupType,
                                               const std::string& productId, const Params* parameters) {
    RecordPurchase("IAP_BUY_RESULT_SUCCESS", popupName, popupType, productId, nullptr, parameters);
}

void ByteBrewTracking::TrackBuyIAPForLevel() { AnalyticsRecorder::Record({"BuyIAPLevel", {}}); }

void ByteBrewTracking::TrackCusInit(const Params& param) { RecordCustom("TrackCusInit", param); }
void ByteBrewTracking::TrackCusServeDone(const Params& param) { RecordCustom("TrackCusServeDone", param); }
void ByteBrewTracking::TrackCusOut(const Params& param) { RecordCustom("TrackCusOut", param); }

namespace {

std::vector<std::string> WithParams(std::vector<std::string> args, const ByteBrewTracking::Params* param) {
    if (param)
        for (const auto& [name, value] : *param) args.push_back(name + "=" + value);
    return args;
}

}  // namespace

void ByteBrewTracking::TrackAdsRewardComplete(const Params* param, const std::string& location) {
    AnalyticsRecorder::Record({"TrackAdsRewardComplete", WithParams({location}, param)});
}

void ByteBrewTracking::TrackCompeteHos(int hospital) {
    AnalyticsRecorder::Record({"TrackCompeteHos", {"CompleteHos" + std::to_string(hospital)}});
}

void ByteBrewTracking::GemEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source) {
    AnalyticsRecorder::Record(
        {"GemEconomy", {std::to_string(level), std::to_string(value), EnumToString(type), source}});
}

void ByteBrewTracking::CoinEconomy(int level, int value, TYPE_ECONOMY type, const std::string& source) {
    AnalyticsRecorder::Record(
        {"CoinEconomy", {std::to_string(level), std::to_string(value), EnumToString(type), source}});
}

void ByteBrewTracking::TrackEventMinigameTimeUp(const Params* param, const std::string& GemEarn,
                                                const std::string& CoinEarn, const std::string& Gempent,
                                                const std::string& Boost, const std::string& NumPlay,
                                                const std::string& NumPlayGem, const std::string& lose,
                                                const std::string& win) {
    AnalyticsRecorder::Record({"TrackEventMinigameTimeUp",
                               WithParams({GemEarn, CoinEarn, Gempent, Boost, NumPlay, NumPlayGem, lose, win}, param)});
}

void ByteBrewTracking::TrackEventEmergencyRush(const Params* param, const std::string& NumUser,
                                               const std::string& GemEarn, const std::string& CoinEarn,
                                               const std::string& Gemspent, const std::string& BoostEarn,
                                               const std::string& BoostSpent, const std::string& TimePlay,
                                               const std::string& Coinspent) {
    AnalyticsRecorder::Record(
        {"TrackEventEmergencyRush",
         WithParams({NumUser, GemEarn, CoinEarn, Gemspent, BoostEarn, BoostSpent, TimePlay, Coinspent}, param)});
}

void ByteBrewTracking::UserDropDatabase(int level, int start, int complete, int fail) {
    AnalyticsRecorder::Record({"UserDropDatabase", {std::to_string(level), std::to_string(start),
                                                    std::to_string(complete), std::to_string(fail)}});
}

void ByteBrewTracking::UserDropByteLevel(int level, int plays, int complete) {
    AnalyticsRecorder::Record(
        {"UserDropByteLevel", {std::to_string(level), std::to_string(plays), std::to_string(complete)}});
}

}  // namespace game
