#include "game/offers/PickOneOfferManager.h"

#include <chrono>

#include "game/data/DataManager.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

// True when `text` parses and lies at least `margin` after the game clock.
bool StillAhead(const std::string& text, std::chrono::milliseconds margin) {
    DateTime time;
    if (!DateTimeUtils::TryParseExactFormat(text, time)) return false;
    return time - TimeUtils::GetStableServerTime() >= margin;
}

}  // namespace

void PickOneOfferManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->iap.SetInt("AutoShowPickOne", 0);
    const std::string again = model->iap.GetString("TimePickOneAgain");
    if (!again.empty() && StillAhead(again, std::chrono::minutes(1))) return;
    model->iap.SetString("TimePickOneAgain", "");
    model->iap.SetString("TimePickOne", "");
    for (const char* key :
         {"AutoShowPickOneLV", "BuyPickOne1", "BuyPickOne2", "BuyPickOne3", "BuyPickOneAll"})
        model->iap.SetInt(key, 0);
}

}  // namespace game
