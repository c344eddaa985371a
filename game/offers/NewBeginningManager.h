#pragma once
// The new beginning: the offer that follows the starter pack in each hospital. Its timer arms once the
// starter pack has ended unbought or was bought; it opens by itself once in the player's life and is
// reset with the starter pack when a hospital unlocks. State in the IAP store; static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"

namespace game {

class NewBeginningManager : public OfferTimer<NewBeginningManager> {
public:
    static constexpr const char* kTimeKey = "NewBeginning_time";
    static constexpr OfferNames kNames{"NewBeginning", "NewBeginning", "Buy_NewBeginning", "NewBeginning"};

    // Row 1 of `NewBeginning` for ad-monetised players, else row 0; null when the list lacks it.
    static const StoreItemData* Row();
    static inline const OfferRow<NewBeginningManager> data{};
    static std::string Sale();

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    static bool IsEndTimeCountDown();
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    static void GrantRow(StoreItemData row, std::function<void()> onHideCallBack);
    static void SaveData();
    // Starts the offer over: no end time, not bought, not renewed.
    static void ResetData();
};

}  // namespace game
