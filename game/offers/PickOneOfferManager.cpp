/*
 * Runs the sale cycle of the pick-one offer from times and flags stored under string keys.
 * CanShowButton answers whether the offer may show and also starts the period when none is stored,
 * so CanAutoShowPopup, which calls it first, can start one too. GrantPack and GrantRow both end in
 * SaveData, which sets the bought flag and the again time that Paused reads. ResetData clears
 * these keys so that a new cycle can begin.
 */
#include "game/offers/PickOneOfferManager.h"

#include <chrono>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr int kPacks = 4;
// Indexed by pack id minus 1, so the order must follow the ids: id 4 maps to BuyPickOneAll.
constexpr const char* kBoughtKeys[] = {"BuyPickOne1", "BuyPickOne2", "BuyPickOne3", "BuyPickOneAll"};

std::string Seconds(double seconds) { return std::to_string(seconds); }

bool AheadByAMinute(const char* key) {
    return TimeUtils::IsAheadOfServerTime(OfferTime::Get(key), std::chrono::minutes(1));
}

}  // namespace

const StoreItemData* PickOneOfferManager::Row() {
    return OfferRows::Find(&TableStore::PickOne, "PickOne", GameSetting::_typeUser == TYPE_USER::IAA ? 1 : 0);
}

// The row count is tested before the id, so a table of three rows gives null even for pack 1.
// CanShowButton relies on this when it calls Pack(4) as a test of the whole table.
const ItemPickOneOffer* PickOneOfferManager::Pack(int idPack) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return nullptr;
    const std::vector<ItemPickOneOffer>& rows = config->tableRewardPickOneOffer.datas;
    if (rows.size() < kPacks) {
        OfferRows::LogOnce("the pick-one table has " + std::to_string(rows.size()) +
                           " rows where four are sold: the offer stays closed");
        return nullptr;
    }
    return idPack >= 1 && idPack <= kPacks ? &rows[static_cast<size_t>(idPack - 1)] : nullptr;
}

StoreItemData PickOneOfferManager::AsStoreItem(const ItemPickOneOffer& pack) {
    StoreItemData row;
    row.ID = pack.ID;
    row.Name = pack.Name;
    row.Sale = pack.Sale;
    row.Price = pack.Price;
    row.Bundle = pack.BundlePack;
    row.ListRewardID = pack.ListRewardID;
    row.ListReward = pack.ListReward;
    row.Rewards = pack.Rewards;
    return row;
}

int PickOneOfferManager::CoutWinLevel() { return OfferKeys::Get("AutoShowPickOneLV"); }

void PickOneOfferManager::CoutWinLevel(int value) { OfferKeys::Set("AutoShowPickOneLV", value); }

// One bought pack pauses all four. The flags stay set after the again time has passed, so it is
// the time that ends the pause.
bool PickOneOfferManager::Paused() {
    for (const char* key : kBoughtKeys)
        if (OfferKeys::Get(key) == 1) return AheadByAMinute(kAgainKey);
    return false;
}

bool PickOneOfferManager::CanShowButton() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || !OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_PickOneOffer) ||
        !Pack(kPacks) || !Row())
        return false;
    if (Paused()) return false;
    if (OfferTime::IsSet(kTimeKey)) return OfferTime::IsRunning(kTimeKey);
    const TableGameConfig& table = config->tableGameConfig;
    Time(Seconds(table.TimeShowPickOne));
    // The pause is counted from the end of the sale, hence the sum: a period of 3600 and a pause
    // of 7200 put the again time 10800 seconds ahead. An again time already stored is kept.
    if (!OfferTime::IsSet(kAgainKey))
        TimeShowAgain(Seconds(table.TimeShowPickOneAgain + table.TimeShowPickOne));
    return true;
}

bool PickOneOfferManager::CanAutoShowPopup() {
    if (!CanShowButton()) return false;
    // This path leaves the daily flag alone, so the once-a-day opening can still follow on a later
    // call.
    if (CoutWinLevel() >= 5) {
        CoutWinLevel(0);
        return true;
    }
    if (OfferKeys::Get("AutoShowPickOne") != 0) return false;
    OfferKeys::Set("AutoShowPickOne", 1);
    return true;
}

void PickOneOfferManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) GrantRow(StoreItemData(*row), std::move(onHideCallBack));
}

void PickOneOfferManager::GrantRow(const StoreItemData& row, std::function<void()> onHideCallBack) {
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    OfferPurchase::Grant(rewards, rewards, row.Price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    // Id 4 sets the same flag as GrantPack(4), so either way of buying the full set pauses the
    // offer.
    SaveData(4);
}

void PickOneOfferManager::GrantPack(int idPack, std::function<void()> onHideCallBack) {
    const ItemPickOneOffer* pack = Pack(idPack);
    if (!pack) return;
    const std::string location = "PickOneOffer" + std::to_string(idPack);
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(pack->Rewards);
    OfferPurchase::Grant(rewards, rewards, pack->Price, location, location, location,
                         std::move(onHideCallBack));
    SaveData(idPack);
}

void PickOneOfferManager::SaveData(int idPack) {
    if (idPack >= 1 && idPack <= kPacks) OfferKeys::Set(kBoughtKeys[idPack - 1], 1);
    if (OfferPurchase::MapButtonsShown()) MapButtonController::Instance()->CheckShowBtnPickOneOffer();
    const GameConfigManager* config = GameConfigManager::Instance();
    TimeShowAgain(Seconds(config ? config->tableGameConfig.TimeShowPickOneAgain : 0));
}

// The daily flag is dropped on every call, the rest only once the pause is over. Clearing kTimeKey
// is what lets CanShowButton start a new period.
void PickOneOfferManager::ResetData() {
    OfferKeys::Set("AutoShowPickOne", 0);
    if (AheadByAMinute(kAgainKey)) return;
    OfferTime::Clear(kAgainKey);
    OfferTime::Clear(kTimeKey);
    CoutWinLevel(0);
    for (const char* key : kBoughtKeys) OfferKeys::Set(key, 0);
}

}  // namespace game
