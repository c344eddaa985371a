#pragma once
// The starter pack: a beginner offer per hospital that arms its own timer the first time it is asked
// about at its unlock level (in hospital 1 only once great-deals pack 2 was bought and while no special
// offer runs), opens by itself once per reset in hospitals 1 to 3, and is reset when a hospital unlocks.
// State in the IAP store; static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"

namespace game {

class StarterPackManager : public OfferTimer<StarterPackManager> {
public:
    static constexpr const char* kTimeKey = "StarterPack_time";
    static constexpr OfferNames kNames{"StaterPack", "StaterPack", "Buy_StaterPack", "StaterPack"};
    // Below this spend (US dollars) the first row sells, from it the second.
    static constexpr float kSpendForSecondRow = 5;

    // Row 0 of `StarterPack` below the spend threshold, else row 1; null when the list lacks it.
    static const StoreItemData* Row();
    static inline const OfferRow<StarterPackManager> data{};
    static std::string Sale();

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    // Grants `row` (a purchase of it) and marks the pack bought.
    static void GrantRow(StoreItemData row, std::function<void()> onHideCallBack);
    static void SaveData();
    static void ResetData();
    static void ResetTime() {}
};

}  // namespace game
