#pragma once
// The special offer, for players who bought great-deals pack 3: it arms its own timer when first asked
// about, pauses once for the configured cooldown after its first unbought end, opens by itself at most
// once a day and can be bought once. While it runs, hospital 1's starter pack stays hidden. State in
// the IAP store; static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"

namespace game {

class SpecialOfferManager : public OfferTimer<SpecialOfferManager> {
public:
    static constexpr const char* kTimeKey = "SpecialOffer_time";
    static constexpr const char* kCoolDownKey = "SpecialOffer_timeCoolDown";
    static constexpr OfferNames kNames{"SpecialOffer", "SpecialOffer", "Buy_SpecialOffer", "SpecialOffer"};

    static const StoreItemData* Row();  // row 0 of `SpecialOffer`
    static inline const OfferRow<SpecialOfferManager> data{};
    static std::string TimeCoolDown() { return OfferTime::Get(kCoolDownKey); }
    static void TimeCoolDown(const std::string& seconds) { OfferTime::Set(kCoolDownKey, seconds); }

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    static void GrantRow(StoreItemData row, std::function<void()> onHideCallBack);
    static void SaveData();
    // Daily: reopens the automatic opening; timer, cooldown and bought mark stay.
    static void ResetData();
};

}  // namespace game
