#pragma once
// Holiday offer 1: two packs, by the player's spend, sold in the window of row 1 of "Holiday_Offer".
// Static; main thread.
#include <functional>
#include <string>

#include "game/offers/HolidayOffer.h"

namespace game {

class BlackFridayManager {
public:
    static const HolidayOffer kOffer;

    // Position 0 and 1 of `HolidayOffer_1` before any spend, 2 and 3 after.
    static StoreItemData data1();
    static StoreItemData data2();
    static std::string TimeEndBlackFriday();
    // Copies the row's end, whatever the argument.
    static void TimeEndBlackFriday(const std::string&) { HolidayRules::CopyEnd(kOffer); }
    static int GetTimeStart() { return HolidayRules::GetTimeStart(kOffer); }
    static int GetTimeCountDown() { return HolidayRules::GetTimeCountDown(kOffer); }
    static bool CanShowButton() { return HolidayRules::CanShowButton(kOffer); }
    static bool CanAutoShowPopup() { return HolidayRules::CanAutoShowPopup(kOffer); }
    static void SetPurchased(const std::string& location, const StoreItemData& data,
                             std::function<void()> onHideCallBack);
    static void SaveData() { HolidayRules::SaveData(kOffer); }
};

}  // namespace game
