#pragma once
// Least form of the coin-for-an-ad panel of the out-of-coins store: SetUI writes the coins one ad would
// give this player type and the sale text; its button plays no ad yet. A component on the panel in the
// store's template.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class WatchToUpgrade final : public engine::ComponentOf<WatchToUpgrade> {
public:
    const char* TypeName() const override { return "WatchToUpgrade"; }

    engine::Handle<engine::Text> txtSale, txtCoin;
    engine::Handle<engine::Button> btnConvert;
    engine::Sprite btnDeActive;
    engine::Handle<engine::Text> txtWatchAds;
    float index = 0;

    void SetUI();
};

}  // namespace game
