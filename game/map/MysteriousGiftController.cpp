#include "game/map/MysteriousGiftController.h"

#include "game/data/DataManager.h"

namespace game {

void MysteriousGiftController::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    for (const char* key :
         {"mysterious_win_count", "mysterious_lose_count", "mysterious_showbubble_lose_count",
          "mysterious_showbubble_win_count", "mysterious_showbubble_opengame_count"})
        model->common.SetInt(key, 0);
}

}  // namespace game
