/*
 * Reads and writes the offers' numbers in the player's IAP store and checks unlock levels by table
 * column; until the data model exists, writes are dropped without notice.
 */
#include "game/offers/OfferKeys.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"

namespace game {

int OfferKeys::Get(const char* key, int defaultValue) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt(key, defaultValue) : defaultValue;
}

void OfferKeys::Set(const char* key, int value) {
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt(key, value);
}

bool OfferKeys::Unlocked(int TableLevelUnlockFeature::*level) {
    GameConfigManager* config = GameConfigManager::Instance();
    return config && GameUtils::CheckUnlockFeature(config->tableLevelUnlockFeature.*level);
}

}  // namespace game
