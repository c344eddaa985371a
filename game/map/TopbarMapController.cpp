#include "game/map/TopbarMapController.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {

void TopbarMapController::UpdateCard() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !txtCard) return;
    txtCard->SetText(std::to_string(model->GetDataWorldmap(GameSetting::IDWorldMap).TotalCard()));
}

}  // namespace game
