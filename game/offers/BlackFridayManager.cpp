/*
 * Ties one holiday offer to the shared `HolidayRules`: `kOffer` holds its index, save keys, spend
 * accessors and map refresh, and the methods hand it on. Both packs come from one table and differ
 * only in the pair of positions passed to `HolidayRules::Pack`. A purchase passes on the pack the
 * caller gives, not one looked up again.
 */
#include "game/offers/BlackFridayManager.h"

#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/offers/OfferTime.h"

namespace game {
namespace {
// Null while there is no data model, so the accessors in `kOffer` test it: reads then give 0 and
// writes are dropped.
DataCurrency* Currency() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->currency : nullptr;
}
}  // namespace

const HolidayOffer BlackFridayManager::kOffer{
    0,
    "BlackEndFridayTime",
    "BlackFridayPurchased",
    "CheckShowPopupBlackFriday",
    "BlackFriday",
    [] { return Currency() ? Currency()->TotalGameWinBlackFriday() : 0.f; },
    [](float v) {
        if (Currency()) Currency()->TotalGameWinBlackFriday(v);
    },
    [] { return Currency() ? Currency()->TotalGameLoseBlackFriday() : 0.f; },
    [](float v) {
        if (Currency()) Currency()->TotalGameLoseBlackFriday(v);
    },
    {"BlackFriday", "BlackFriday", "Buy_BlackFriday", ""},
    &MapButtonController::CheckShowBtnBlackFriday,
};

StoreItemData BlackFridayManager::data1() {
    // A missing row becomes a default `StoreItemData`, so callers get a copy and need no null
    // test.
    const StoreItemData* row = HolidayRules::Pack(&TableStore::HolidayOffer_1, "HolidayOffer_1", 0, 1);
    return row ? *row : StoreItemData{};
}

StoreItemData BlackFridayManager::data2() {
    const StoreItemData* row = HolidayRules::Pack(&TableStore::HolidayOffer_1, "HolidayOffer_1", 2, 3);
    return row ? *row : StoreItemData{};
}

std::string BlackFridayManager::TimeEndBlackFriday() { return OfferTime::Get(kOffer.endKey); }

// The location is ignored.
void BlackFridayManager::SetPurchased(const std::string&, const StoreItemData& data,
                                      std::function<void()> onHideCallBack) {
    HolidayRules::SetPurchased(kOffer, data, std::move(onHideCallBack));
}

}  // namespace game
