#pragma once
// The never-give-up offer: rules for a loss streak and a coin balance that nothing in the game asks
// (its popup opens only from its map button), kept for the callers that may come. Once the
// don't-give-up offer has been shown, its button stays hidden for good. State in the IAP store;
// static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"

namespace game {

class NeverGiveUpManager : public OfferTimer<NeverGiveUpManager> {
public:
    static constexpr const char* kTimeKey = "NeverGiveUp_time";
    static constexpr OfferNames kNames{"NeverGiveUp", "NeverGive", "Buy_NeverGive", "NeverGive"};
    // Coins of the current map that still count as running short.
    static constexpr int kCoinsShort = 100;

    static const StoreItemData* Row();  // row 0 of `NeverGiveUp`
    static inline const OfferRow<NeverGiveUpManager> data{};

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    static void GrantRow(StoreItemData row, std::function<void()> onHideCallBack);
    static void SaveData();
    static void ResetData() {}
};

}  // namespace game
