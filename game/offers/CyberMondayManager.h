#pragma once
// Holiday offer 2: one pack, by the player's spend, sold in the window of row 2 of "Holiday_Offer";
// the store also shows it as a card when the row says so. Static; main thread.
#include <functional>
#include <string>

#include "game/offers/HolidayOffer.h"
#include "game/offers/OfferRow.h"

namespace game {

class CyberMondayManager {
public:
    static const HolidayOffer kOffer;

    // Position 0 of `HolidayOffer_2` before any spend, 1 after.
    static const StoreItemData* Row();
    static inline const OfferRow<CyberMondayManager> data{};
    static std::string TimeEndCyberMonday();
    static void TimeEndCyberMonday(const std::string&) { HolidayRules::CopyEnd(kOffer); }
    static int GetTimeStart() { return HolidayRules::GetTimeStart(kOffer); }
    static int GetTimeCountDown() { return HolidayRules::GetTimeCountDown(kOffer); }
    static bool CanShowButton() { return HolidayRules::CanShowButton(kOffer); }
    static bool CanAutoShowPopup() { return HolidayRules::CanAutoShowPopup(kOffer); }
    static void SetPurchased(const std::string& location, const StoreItemData& data,
                             std::function<void()> onHideCallBack);
    static void SaveData() { HolidayRules::SaveData(kOffer); }
};

}  // namespace game
