#include "game/upgrade/WatchToUpgrade.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/store/AdsFreeManager.h"

namespace game {

void WatchToUpgrade::SetUI() {
    I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off_1", {{"0", std::to_string(AdsFreeManager::ConditionCoin)}});
    const int coins = AdsFreeManager::CoinsPerAd(GameSetting::_typeUser);
    index = static_cast<float>(coins);
    if (engine::Text* text = txtCoin.Get()) text->SetText(std::to_string(coins));
    if (engine::Button* button = btnConvert.Get()) button->gameObject()->SetActive(true);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<WatchToUpgrade>("WatchToUpgrade")
        .Field("txtSale", &WatchToUpgrade::txtSale)
        .Field("txtCoin", &WatchToUpgrade::txtCoin)
        .Field("btnConvert", &WatchToUpgrade::btnConvert)
        .Field("btnDeActive", &WatchToUpgrade::btnDeActive)
        .Field("txtWatchAds", &WatchToUpgrade::txtWatchAds);
    return true;
}();
}  // namespace

}  // namespace game
