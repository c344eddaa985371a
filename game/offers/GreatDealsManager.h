#pragma once
// The great deals: a timed offer in three tiers that climb with the player's purchases. The tier picks a
// row of the A/B table, and that row the popup's layout and the catalogue packs it sells. A period runs on
// the default pack's `Time`; once it ends the offer waits for its re-activation date and a daily reset.
// Automatic openings: the first question of each app start, once after a loss per period, and the
// configured level steps. State in the IAP store (tier, end, bought flags, marks), the common store (the
// re-activation date) and one device-local step; static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"
#include "game/offers/TableGreatDealsABTest.h"

namespace game {

class GreatDealsManager : public OfferTimer<GreatDealsManager> {
public:
    static constexpr const char* kTimeKey = "GreatDeals_time";
    static constexpr const char* kTierKey = "IDPackGreatDeal";
    static constexpr const char* kResetKey = "TimeResetGreatDeal";
    static constexpr const char* kLevelStepKey = "CountLevelShowBigSale";
    static constexpr OfferNames kNames{"GreatDeals", "GreatDeal", "Buy_GreatDeals", "GreatDeal"};

    // Chooses the tier from the purchase history, stores it and gives its default pack (null with tables
    // too short for three tiers, logged once).
    static const StoreItemData* Row();
    static inline const OfferRow<GreatDealsManager> data{};
    // Packs 1 to 3 of the stored tier's row (the tier is not chosen again); empty without one.
    static const StoreItemData* PackRow(int pack);
    static StoreItemData dataPack1() { return Copy(PackRow(1)); }
    static StoreItemData dataPack2() { return Copy(PackRow(2)); }
    static StoreItemData dataPack3() { return Copy(PackRow(3)); }
    // The stored tier (0 before the first choice) and its A/B row (null when the table lacks it).
    static int IDPackGreatDeal();
    static const TableGreatDealsItem* TierRow();

    static bool CanShowButton();
    static void GetTimeReset();
    static int CountLevelShowBigSale();
    static void CountLevelShowBigSale(int level);
    static bool CanAutoShowPopup();
    static int GetSaleMax();
    static bool IsUnlocked();

    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    static void SetPurchasedPackItem(const StoreItemData& dataPack, const std::string& location,
                                     std::function<void()> onHideCallBack);
    static void SetPurchasedPack2(const std::string& location, std::function<void()> onHideCallBack);
    static void SetPurchasedPack3(const std::string& location, std::function<void()> onHideCallBack);
    static void SaveData();
    static void ResetTime();
    static void ResetData();

private:
    static StoreItemData Copy(const StoreItemData* row) { return row ? *row : StoreItemData{}; }
    static bool TablesUsable();
    static bool LevelStepDue();
    static void Grant(const StoreItemData& row, const std::string& detail, bool firstPurchaseStep,
                      std::function<void()> onHideCallBack);
};

}  // namespace game
