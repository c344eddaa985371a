#include "game/daily/SeasonPassManager.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"

namespace game {

int SeasonPassManager::ID() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt("IDSSP") : 0;
}

int SeasonPassManager::IDBundle() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt("IDBundle") : 0;
}

int SeasonPassManager::IDSeasonPass() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt("IDSeasonPass") : 0;
}

void SeasonPassManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    if (model->iap.GetInt(std::to_string(ID()) + "GoldPass_purchased", 0) == 0)
        DataUtils::DeleteKey("ssp_task");
}

}  // namespace game
