#pragma once
// The pick-one offer: three packs side by side and a fourth with all of them, sold for a period; any
// purchase pauses the offer for a configured time, and a daily reset after both have ended starts a new
// cycle. It opens by itself once a day and after every fifth win counted from level 12. State in the IAP
// store; static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"
#include "game/offers/TablePickOneOffer.h"

namespace game {

class PickOneOfferManager : public OfferTimer<PickOneOfferManager> {
public:
    static constexpr const char* kTimeKey = "TimePickOne";
    static constexpr const char* kAgainKey = "TimePickOneAgain";
    // The all-in-one catalogue row's names (the store card and the best-offer widget sell it).
    static constexpr OfferNames kNames{"PickOne", "BuyPickOne4", "BuyPickOne4", "BuyPickOne"};

    // The all-in-one catalogue row: position 1 of `PickOne` for IAA players, else 0.
    static const StoreItemData* Row();
    static inline const OfferRow<PickOneOfferManager> data{};
    // Row `idPack` (1 to 4) of the pack table, or null (logged once) when the table lacks four rows.
    static const ItemPickOneOffer* Pack(int idPack);
    // A pack row as the purchase path sells it.
    static StoreItemData AsStoreItem(const ItemPickOneOffer& pack);

    static int CoutWinLevel();
    static void CoutWinLevel(int value);
    static std::string TimeShowAgain() { return OfferTime::Get(kAgainKey); }
    static void TimeShowAgain(const std::string& seconds) { OfferTime::Set(kAgainKey, seconds); }

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    // Grants an all-in-one catalogue row (the one sold, or one delivered late).
    static void GrantRow(const StoreItemData& row, std::function<void()> onHideCallBack);
    // Grants pack `idPack` (1 to 4) of the pack table under the popup's location "PickOneOffer" + id.
    static void GrantPack(int idPack, std::function<void()> onHideCallBack);
    static void SaveData(int idPack);
    static void ResetData();

private:
    static bool Paused();
};

}  // namespace game
