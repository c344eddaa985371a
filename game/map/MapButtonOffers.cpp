// The map HUD's offer buttons of the right column: each shows while its offer runs, counts down to the
// offer's end and carries the offer's sale mark; a tap opens the offer's popup as a click from the map.
#include "engine/core/GameObject.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/upgrade/GameData.h"

namespace game {

void MapButtonController::CheckShowButtonFirstPurchase() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    const bool show = config && model && config->tableGameConfig.ControlFirstPurchase == 1 &&
                      model->currency.TotalBuyIAP() == 0 &&
                      GameData::OnGetLevel() >= config->tableLevelUnlockFeature.Level_unlock_GreatDeal;
    ShowFeature(btnFirstPurchase, false, show);
}

void MapButtonController::CheckShowButtonFPE() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    const bool show = config && model && config->tableGameConfig.ControlOnePurchaseOnly == 1 &&
                      model->currency.TotalBuyIAP() == 0 &&
                      GameData::OnGetLevel() >= config->tableLevelUnlockFeature.LevelUnlockOnePurchaseOnly;
    ShowFeature(btnFirstPurchaseNew, false, show);
    if (MapButtonBase* view = btnFirstPurchaseNew.Get(); view && show) view->SetActiveGoTimeCountdown(false);
}

}  // namespace game
