#include "game/offers/GreatDealsManager.h"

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

void GreatDealsManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    if (StillAhead(model->common.GetString("TimeResetGreatDeal"), std::chrono::hours(1))) return;
    model->common.SetString("TimeResetGreatDeal", "");
    for (const char* key :
         {"GreatDeals_showed", "GreatDeals_showLost", "GreatDeals_showWin", "IconNoticeGreatDeals"})
        model->iap.SetInt(key, 0);
}

int GreatDealsManager::data() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt("IDPackGreatDeal", 1) : 1;
}

}  // namespace game
