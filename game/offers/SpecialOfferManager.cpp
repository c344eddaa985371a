#include "game/offers/SpecialOfferManager.h"

#include "game/data/DataManager.h"

namespace game {

void SpecialOfferManager::ResetData() {
    if (DataModel* model = DataManager::GetDataModel()) {
        model->iap.SetInt("SpecialOffer_showed1", 0);
        model->iap.SetInt("SpecialOffer_showed2", 0);
    }
}

}  // namespace game
