/*
 * Wires a button to the full store and, on iPad screens with the free-gem setting on, moves and
 * shrinks it.
 */
#include "game/store/StoreMoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/store/CoinConvert.h"

namespace game {

void StoreMoreItem::Start() {
    engine::Button* more = btnMore.Get();
    if (!more) return;
    more->onClick.Connect([this] { ShowShopFull(); });
    const GameConfigManager* config = GameConfigManager::Instance();
    // Evaluated once at start, so a later config change does not move the button. Without a config
    // the template's own layout stays.
    if (config && config->tableGameConfig.ShowFreeGem == 1 && GameUtils::IsScreenIpad()) {
        more->transform().SetLocalPosition({256, 256, 0});
        more->transform().SetLocalScale({0.8f, 0.8f, 1});
    }
}

void StoreMoreItem::ShowShopFull() { CoinConvert::GoToStore(false); }

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<StoreMoreItem>("StoreMoreItem").Field("btnMore", &StoreMoreItem::btnMore);
    return true;
}();
}  // namespace

}  // namespace game
