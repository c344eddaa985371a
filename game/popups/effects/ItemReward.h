#pragma once
// A small reward icon with its count and trail, made by the reward boxes and several popups; it takes
// its icon when it starts. No clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/popups/effects/ColorLineFlyBoost.h"

namespace game {

class ItemReward final : public engine::ComponentOf<ItemReward> {
public:
    const char* TypeName() const override { return "ItemReward"; }

    REWARD_TYPE typeBoost = REWARD_TYPE::NONE;
    engine::Handle<engine::Text> numberBoost;
    engine::Handle<engine::Image> imgBoost;
    engine::Handle<ColorLineFlyBoost> colorLineFly;
    int idmap = 0;

    void SetNumberBoost(const std::string& textNumboost);

protected:
    void Start() override;
};

}  // namespace game
