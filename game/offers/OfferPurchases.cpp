// The least forms' purchase records, in the purchase store.
#include "game/data/DataManager.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"

namespace game {
namespace {
// Writes 1 as the purchased mark. Repeating it changes nothing, and without a data model nothing
// is recorded.
void Record(const char* key) {
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt(key, 1);
}
}  // namespace

void CyberMondayManager::SaveData() { Record("CyberMonday_purchased"); }
void GreatDealsManager::SaveData() { Record("GreatDeals_purchased"); }
void NewBeginningManager::SaveData() { Record("NewBeginning_purchased"); }
// The pack id is ignored: one mark covers the whole offer, whichever pack was bought.
void PickOneOfferManager::SaveData(int) { Record("PickOne_purchased"); }
void SpecialOfferManager::SaveData() { Record("SpecialOffer_purchased"); }
void StarterPackManager::SaveData() { Record("StarterPack_purchased"); }

// The purchased key must stay spelled as in SaveData, or a reset would leave the offer marked as
// bought. The time is cleared as OfferTime::Clear does it.
void StarterPackManager::ResetData() {
    if (DataModel* model = DataManager::GetDataModel()) {
        model->iap.SetInt("StarterPack_purchased", 0);
        model->iap.SetInt("StarterPack_first_show", 0);
        model->iap.SetString("StarterPack_time", "");
    }
}

// Same pattern as the starter pack's reset, but this offer clears a renew value and has no
// first-show value to clear.
void NewBeginningManager::ResetData() {
    if (DataModel* model = DataManager::GetDataModel()) {
        model->iap.SetString("NewBeginning_time", "");
        model->iap.SetInt("NewBeginning_purchased", 0);
        model->iap.SetInt("NewBeginning_renew", 0);
    }
}

}  // namespace game
