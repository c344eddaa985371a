#pragma once
// Least form of the no-ads offer's manager: its map button shows once the offer has been announced (the
// IAP store's "CheckShowButtonNo_ads" is 1), which nothing sets yet; no offer schedule runs, so the map's
// arrival queue never finds it due.
#include "game/data/DataManager.h"

namespace game {

class NoAdsManager {
public:
    static bool CanShowButton() {
        DataModel* model = DataManager::GetDataModel();
        return model && model->iap.GetInt("CheckShowButtonNo_ads", 0) == 1;
    }
    static bool CanAutoShowPopup() { return false; }
};

}  // namespace game
