#include "game/map/MapController.h"

#include "engine/io/Random.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {

void MapController::RandomMCPopup() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const int current = model->common.GetInt("IDSkin_MC_Popup");
    int next = engine::Random::Range(0, 6);
    if (current >= 0 && current <= 6 && next >= current) ++next;
    model->common.SetInt("IDSkin_MC_Popup", next);
}

void MapController::SetAcitve(bool isbool1, bool isbool2) {
    if (!isbool1 && isbool2)
        GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    else if (isbool1 && !isbool2)
        GameSetting::STATE_GAME = StateGame::MAP;
}

}  // namespace game
