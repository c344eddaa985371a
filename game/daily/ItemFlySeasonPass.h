#pragma once
// The flying season-point icon: each copy takes the picture of the running season's bundle number
// when it is made (a number outside the list keeps the template's picture). A component of the point
// icon's template; main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class ItemFlySeasonPass final : public engine::ComponentOf<ItemFlySeasonPass> {
public:
    const char* TypeName() const override { return "ItemFlySeasonPass"; }
    static constexpr const char* kTemplate = "Moulds/Effect/ItemFlySeasonPass";

    engine::Handle<engine::Image> iconSSP;
    std::vector<engine::Sprite> sprImgIconSsp;  // by bundle number

protected:
    void Awake() override;
};

}  // namespace game
