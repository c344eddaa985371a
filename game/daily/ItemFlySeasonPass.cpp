/*
 * Picks the icon's sprite once, in Awake, by using the season's bundle number as an index into the
 * sprite list.
 */
#include "game/daily/ItemFlySeasonPass.h"

#include "engine/fields/TypeRegistry.h"
#include "game/daily/SeasonPassManager.h"

namespace game {

void ItemFlySeasonPass::Awake() {
    const int bundle = SeasonPassManager::IDBundle();
    engine::Image* icon = iconSSP.Get();
    // Keeps the index below in range: with three sprites, only bundles 0 to 2 change the picture.
    if (!icon || bundle < 0 || bundle >= static_cast<int>(sprImgIconSsp.size())) return;
    icon->SetSprite(sprImgIconSsp[static_cast<std::size_t>(bundle)]);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemFlySeasonPass>("ItemFlySeasonPass")
        .Field("iconSSP", &ItemFlySeasonPass::iconSSP)
        .Field("sprImgIconSsp", &ItemFlySeasonPass::sprImgIconSsp);
    return true;
}();
}  // namespace

}  // namespace game
