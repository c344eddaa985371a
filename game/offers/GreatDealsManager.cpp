/*
 * Decides which of three great-deal tiers a player gets, when the offer is open, when its popup
 * may open by itself, and what a purchase changes. Row chooses the tier and stores it; TierRow,
 * PackRow and the bought check read the stored value, so they see a new tier only after Row has
 * run. CanShowButton starts the countdown when none is set, and a grant clears it, marks the
 * stored tier bought and chooses again. ResetData starts a new countdown once the stored reset
 * moment is no longer ahead of server time.
 */
#include "game/offers/GreatDealsManager.h"

#include <algorithm>
#include <chrono>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/map/MapButtonController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr int kTiers = 3;

// The first row wins when ids repeat. The pointer leads into `rows` and is valid only while that
// list is unchanged.
const StoreItemData* ById(const std::vector<StoreItemData>& rows, int id) {
    for (const StoreItemData& row : rows)
        if (row.ID == id) return &row;
    return nullptr;
}

// A value other than 2 or 3, such as 0, gives the first tier's key.
const char* BoughtKey(int tier) {
    return tier == 3   ? "GreatDeals_purchased_3"
           : tier == 2 ? "GreatDeals_purchased_2"
                       : "GreatDeals_purchased";
}

// Checked from the later purchase back: a player who bought tiers 1 and 2 has both keys set and
// must get 3, but testing the first key earlier would give 2. With neither key set, a player with
// some other purchase gets 2, or 3 with the no-ads key.
int ChooseTier() {
    if (OfferKeys::Get("GreatDeals_purchased_2") == 1) return 3;
    if (OfferKeys::Get("GreatDeals_purchased") == 1) return 2;
    if (GameSetting::TotalBuyIAP() != 0) return OfferKeys::Get("NoAdsPackageNo_ads") == 1 ? 3 : 2;
    return 1;
}

}  // namespace

bool GreatDealsManager::TablesUsable() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return false;
    const size_t abRows = config->tableGreatDealsABTest.datas.size();
    const size_t packs = config->tableStore.GreatDeals.size();
    if (abRows >= kTiers && packs >= kTiers) return true;
    // Every lookup below indexes up to the third row: a shorter table closes the offer.
    OfferRows::LogOnce("great deals need three rows: " + std::string(TableGreatDealsABTest::TABLE_NAME) +
                       " has " + std::to_string(abRows) + ", catalogue list GreatDeals " +
                       std::to_string(packs) + "; the offer stays closed");
    return false;
}

// A call can move the stored tier for later readers, so this is not a plain getter. Tiers count
// from 1 and rows from 0: tier 2 reads A/B row 1 and, when its default id is not in the catalogue
// list, falls back to pack row 1.
const StoreItemData* GreatDealsManager::Row() {
    if (!TablesUsable()) return nullptr;
    const int tier = ChooseTier();
    OfferKeys::Set(kTierKey, tier);
    const GameConfigManager* config = GameConfigManager::Instance();
    const std::vector<StoreItemData>& packs = config->tableStore.GreatDeals;
    const TableGreatDealsItem& ab = config->tableGreatDealsABTest.datas[static_cast<size_t>(tier - 1)];
    const StoreItemData* row = ById(packs, ab.IDPackDefault);
    return row ? row : &packs[static_cast<size_t>(tier - 1)];
}

int GreatDealsManager::IDPackGreatDeal() { return OfferKeys::Get(kTierKey); }

// Unlike Row, this chooses and writes nothing; a stored tier outside the table gives null.
const TableGreatDealsItem* GreatDealsManager::TierRow() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const int tier = IDPackGreatDeal();
    if (!config || tier < 1 || tier > static_cast<int>(config->tableGreatDealsABTest.datas.size()))
        return nullptr;
    return &config->tableGreatDealsABTest.datas[static_cast<size_t>(tier - 1)];
}

// `pack` counts from 1. An id the list lacks still gives a row, the second one, so a non-null
// result does not prove that the id exists.
const StoreItemData* GreatDealsManager::PackRow(int pack) {
    const TableGreatDealsItem* ab = TierRow();
    if (!ab || !TablesUsable() || pack < 1 || pack > 3) return nullptr;
    const std::vector<StoreItemData>& packs = GameConfigManager::Instance()->tableStore.GreatDeals;
    const int id = pack == 1 ? ab->IDPack1 : pack == 2 ? ab->IDPack2 : ab->IDPack3;
    const StoreItemData* row = ById(packs, id);
    return row ? row : &packs[1];
}

bool GreatDealsManager::IsUnlocked() {
    return OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_GreatDeal);
}

bool GreatDealsManager::CanShowButton() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !TablesUsable()) return false;
    // The reset moment is derived from the offer's end, so it stays empty while no end time can be
    // parsed, and a later check tries again.
    if (model->common.GetString(kResetKey).empty()) GetTimeReset();
    if (!IsUnlocked() || OfferKeys::Get(BoughtKey(IDPackGreatDeal())) == 1) return false;
    // The first check that finds the offer unlocked and unbought starts the clock. A time that is
    // set but no longer running gives false and is not restarted here.
    if (!OfferTime::IsSet(kTimeKey)) {
        ResetTime();
        return OfferTime::IsSet(kTimeKey);
    }
    return OfferTime::IsRunning(kTimeKey);
}

void GreatDealsManager::GetTimeReset() {
    DataModel* model = DataManager::GetDataModel();
    const GameConfigManager* config = GameConfigManager::Instance();
    DateTime end;
    if (!model || !config || !DateTimeUtils::TryParseExactFormat(Time(), end)) return;
    // Counted from the offer's end, not from now: a setting of 2 puts the reset 48 hours after the
    // end.
    const auto days = std::chrono::hours(24) * config->tableGameConfig.TimeReActive_BigSale;
    model->common.SetString(kResetKey, DateTimeUtils::ToStringFormatExact(end + days));
}

int GreatDealsManager::CountLevelShowBigSale() { return DataUtils::GetInt(kLevelStepKey, 0); }

void GreatDealsManager::CountLevelShowBigSale(int level) { DataUtils::SetInt(kLevelStepKey, level); }

// Uses up at most one reason per call, in order: the first showing, the pending flag, then a level
// step. A true result has already spent its reason, so call this only when the popup can really
// open.
bool GreatDealsManager::CanAutoShowPopup() {
    if (!CanShowButton()) return false;
    if (!GameSetting::FirstTimeShowGreatDeal) {
        GameSetting::FirstTimeShowGreatDeal = true;
        return true;
    }
    if (GameSetting::canShowGreatDeal) {
        OfferKeys::Set("GreatDeals_showLost", 1);
        GameSetting::canShowGreatDeal = false;
        return true;
    }
    return LevelStepDue();
}

// With steps 10, 20, 30 and nothing stored, level 12 stores 20 and returns false; at level 20 the
// check passes, stores 30 and clears the flag, which blocks further level showings until it is set
// again.
bool GreatDealsManager::LevelStepDue() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const int level = GameData::OnGetLevel();
    if (!config || !GameSetting::canAutoShowBigSale || level >= GameSetting::TotalLevelHos(2)) return false;
    for (int tier = 1; tier <= kTiers; ++tier)
        if (OfferKeys::Get(BoughtKey(tier)) == 1) return false;
    const std::vector<int>& steps = config->tableGameConfig.LevelShowBigSale;
    const int last = static_cast<int>(steps.size()) - 1;
    // From the highest step the player has reached: the stored value is the next step to show at.
    for (int i = last; i >= 0; --i) {
        if (level < steps[static_cast<size_t>(i)]) continue;
        // The last step has no following one to store, so the step before it serves players
        // beyond: at level 35 with steps 10, 20, 30, `next` is 30 and the check passes whenever
        // the flag is on.
        if (i == last) continue;
        const int next = steps[static_cast<size_t>(i + 1)];
        if (CountLevelShowBigSale() == 0) CountLevelShowBigSale(next);
        if (level >= CountLevelShowBigSale()) {
            CountLevelShowBigSale(next);
            GameSetting::canAutoShowBigSale = false;
            return true;
        }
    }
    return false;
}

// The layout decides which packs count, so the figure matches the cells on offer. All three packs
// must resolve, even those the layout leaves out, or the result is 100.
int GreatDealsManager::GetSaleMax() {
    const TableGreatDealsItem* ab = TierRow();
    const StoreItemData* p1 = PackRow(1);
    const StoreItemData* p2 = PackRow(2);
    const StoreItemData* p3 = PackRow(3);
    if (!ab || !p1 || !p2 || !p3) return 100;
    switch (ab->TypeUI) {
        case 1:
            return p1->Sale;
        case 2:
        case 4:
            return std::max(p1->Sale, p2->Sale);
        case 3:
            return std::max({p1->Sale, p2->Sale, p3->Sale});
        default: {
            // The default pack without choosing the tier again.
            const std::vector<StoreItemData>& packs = GameConfigManager::Instance()->tableStore.GreatDeals;
            const StoreItemData* row = ById(packs, ab->IDPackDefault);
            return row ? row->Sale : packs[static_cast<size_t>(IDPackGreatDeal() - 1)].Sale;
        }
    }
}

void GreatDealsManager::Grant(const StoreItemData& row, const std::string& detail, bool firstPurchaseStep,
                              std::function<void()> onHideCallBack) {
    // Works on a copy of the rewards, so the catalogue row is not handed to the purchase code.
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    OfferPurchase::Grant(rewards, rewards, row.Price, kNames.source, detail,
                         firstPurchaseStep ? kNames.firstPurchase : "", std::move(onHideCallBack));
    OfferTime::Clear(kTimeKey);
    SaveData();
}

void GreatDealsManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) Grant(*row, kNames.detail, true, std::move(onHideCallBack));
}

// Grants the row it is given without looking up the tier, so the buyer gets the pack the cell was
// bound to. The bundle in the detail tells the packs apart.
void GreatDealsManager::SetPurchasedPackItem(const StoreItemData& dataPack, const std::string&,
                                             std::function<void()> onHideCallBack) {
    Grant(dataPack, std::string(kNames.detail) + "_" + dataPack.Bundle, true, std::move(onHideCallBack));
}

// Passes false, so the first-purchase name stays empty. With no row, nothing is granted and the
// callback is not run.
void GreatDealsManager::SetPurchasedPack2(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = PackRow(2))
        Grant(StoreItemData(*row), std::string(kNames.detail) + "_" + row->Bundle, false,
              std::move(onHideCallBack));
}

void GreatDealsManager::SetPurchasedPack3(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = PackRow(3))
        Grant(StoreItemData(*row), std::string(kNames.detail) + "_" + row->Bundle, false,
              std::move(onHideCallBack));
}

void GreatDealsManager::SaveData() {
    // Must come before Row: the key is picked by the tier just sold, and Row reads it to choose
    // the next. Buying tier 1 sets the first key, then Row stores 2, whose own key is still unset.
    OfferKeys::Set(BoughtKey(IDPackGreatDeal()), 1);
    (void)Row();  // moves the stored tier up
    OfferTime::Clear(kTimeKey);
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetString(kResetKey, "");
    if (OfferPurchase::MapButtonsShown()) MapButtonController::Instance()->CheckShowBtnGreatDeals();
}

void GreatDealsManager::ResetTime() {
    if (const StoreItemData* row = Row()) Time(std::to_string(row->Time));
}

// The bought keys are left alone, so a tier already bought stays closed after the reset; only the
// countdown and the shown and notice flags start afresh.
void GreatDealsManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    if (TimeUtils::IsAheadOfServerTime(model->common.GetString(kResetKey), std::chrono::hours(1))) return;
    model->common.SetString(kResetKey, "");
    ResetTime();
    for (const char* key :
         {"GreatDeals_showed", "GreatDeals_showLost", "GreatDeals_showWin", "IconNoticeGreatDeals"})
        model->iap.SetInt(key, 0);
}

}  // namespace game
