/*
 * Ties one holiday offer to the shared `HolidayRules`: `kOffer` carries its index, save keys,
 * spend accessors and map refresh, and the methods pass it on. There is one pack, chosen by
 * `HolidayRules::Pack` from two positions of its own table.
 */
#include "game/offers/CyberMondayManager.h"

#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/offers/OfferTime.h"

namespace game {
namespace {
// Null while there is no data model; the accessors in `kOffer` then read 0 and drop writes.
DataCurrency* Currency() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->currency : nullptr;
}
}  // namespace

const HolidayOffer CyberMondayManager::kOffer{
    1,
    "CyberMondayTime",
    "CyberMondayPurchased",
    "CheckShowPopupCyberMonday",
    "CyberMonday",
    [] { return Currency() ? Currency()->TotalGameWinCyberMonday() : 0.f; },
    [](float v) {
        if (Currency()) Currency()->TotalGameWinCyberMonday(v);
    },
    [] { return Currency() ? Currency()->TotalGameLoseCyberMonday() : 0.f; },
    [](float v) {
        if (Currency()) Currency()->TotalGameLoseCyberMonday(v);
    },
    {"CyberMonday", "CyberMonday", "Buy_CyberMonday", ""},
    &MapButtonController::CheckShowBtnCyberMonday,
};

// Passes on the pointer, null included, so callers must test it.
const StoreItemData* CyberMondayManager::Row() {
    return HolidayRules::Pack(&TableStore::HolidayOffer_2, "HolidayOffer_2", 0, 1);
}

std::string CyberMondayManager::TimeEndCyberMonday() { return OfferTime::Get(kOffer.endKey); }

// The location is ignored; what is granted is the `data` passed in.
void CyberMondayManager::SetPurchased(const std::string&, const StoreItemData& data,
                                      std::function<void()> onHideCallBack) {
    HolidayRules::SetPurchased(kOffer, data, std::move(onHideCallBack));
}

}  // namespace game
