#pragma once
// Picks which coloured fly trail a reward icon shows, by reward type: 0 coins, 1 gems, 2 anything
// else, 3 lives. It only ever lights a trail, never puts one out. No clock.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Enums.h"

namespace game {

class ColorLineFlyBoost final : public engine::ComponentOf<ColorLineFlyBoost> {
public:
    const char* TypeName() const override { return "ColorLineFlyBoost"; }

    std::vector<engine::Handle<engine::GameObject>> LstObjFlyLine;

    void SetColor(REWARD_TYPE typeBoost);
};

}  // namespace game
