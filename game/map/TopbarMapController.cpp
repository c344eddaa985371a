#include "game/map/TopbarMapController.h"

#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {

void TopbarMapController::UpdateCard() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !txtCard) return;
    txtCard->SetText(std::to_string(model->GetDataWorldmap(GameSetting::IDWorldMap).TotalCard()));
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TopbarMapController>("TopbarMapController");
    return true;
}();
}  // namespace

}  // namespace game
