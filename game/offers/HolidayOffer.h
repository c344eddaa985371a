#pragma once
// What the two holiday offers share: their window is the date window of their row of "Holiday_Offer"
// (month first), behind the remote switch "Open_Holiday"; they open by themselves once per row and after
// the row's counts of wins or losses; a purchase by a player who had already spent closes the offer
// unless the row keeps it on sale for the whole window. Each offer names its row, keys and counters in a
// `HolidayOffer`. Static; main thread; the server clock, or the device's own for a QA tester.
#include <functional>
#include <string>

#include "game/offers/OfferPurchase.h"
#include "game/offers/TableOfferHoliday.h"
#include "game/startup/DateTimeUtils.h"
#include "game/store/StoreItemData.h"
#include "game/store/TableStore.h"

namespace game {

class MapButtonController;

struct HolidayOffer {
    size_t row;  // position in "Holiday_Offer"
    const char* endKey;
    const char* boughtKey;
    const char* firstShowKey;
    const char* secondMark;
    float (*win)();
    void (*setWin)(float);
    float (*lose)();
    void (*setLose)(float);
    OfferNames names;
    void (MapButtonController::*refreshButton)();
};

class HolidayRules {
public:
    // The offer's table row, or null (logged once) when the table lacks it.
    static const OfferHolidayItemData* Row(const HolidayOffer& offer);
    static DateTime Now();
    static int GetTimeStart(const HolidayOffer& offer);
    static int GetTimeCountDown(const HolidayOffer& offer);
    // Copies the row's end into the end key.
    static void CopyEnd(const HolidayOffer& offer);
    static bool CanShowButton(const HolidayOffer& offer);
    static bool CanAutoShowPopup(const HolidayOffer& offer);
    static void SetPurchased(const HolidayOffer& offer, const StoreItemData& data,
                             std::function<void()> onHideCallBack);
    static void SaveData(const HolidayOffer& offer);
    // Position `withoutSpend` or `withSpend` of the catalogue list, by the player's spend.
    static const StoreItemData* Pack(std::vector<StoreItemData> TableStore::*list, const char* name,
                                     size_t withoutSpend, size_t withSpend);
};

}  // namespace game
