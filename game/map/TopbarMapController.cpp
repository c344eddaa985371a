#include "game/map/TopbarMapController.h"

#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {

void TopbarMapController::UpdateCard() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !txtCard) return;
    txtCard->SetText(std::to_string(model->GetDataWorldmap(GameSetting::IDWorldMap).TotalCard()));
}

void TopbarMapController::UpdateFullTopbar() {
    ++fullRefreshes;
    UpdateCard();
    if (engine::GameObject* box = objbox.Get()) box->SetActive(false);
}

void TopbarMapController::UpdateKey() {
    DataModel* model = DataManager::GetDataModel();
    GameConfigManager* config = GameConfigManager::Instance();
    if (!model || !config || !txtKey) return;
    const auto& goals = config->tableConfigBoxReward.KeyGameWin.Goal;
    const int box = model->currency.TotalBoxKey();
    const int goal = box >= 0 && box < static_cast<int>(goals.size()) ? goals[box] : 0;
    txtKey->SetText(std::to_string(model->GetDataWorldmap(GameSetting::IDWorldMap).TotalKeys()) + "/" +
                    std::to_string(goal));
}

void TopbarMapController::ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd,
                                           bool showCard, bool blockClick, bool showKey, bool showSmile) {
    customLayout = {showCoin, showGem, showHeart, showUsd, showCard, blockClick, showKey, showSmile};
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TopbarMapController>("TopbarMapController");
    return true;
}();
}  // namespace

}  // namespace game
