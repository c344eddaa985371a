#pragma once
// The booster burst of the effect service's booster flight: its particles take the booster's picture.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/core/Enums.h"

namespace game {

class RewardBoostEffectController final : public engine::ComponentOf<RewardBoostEffectController> {
public:
    const char* TypeName() const override { return "RewardBoostEffectController"; }

    engine::Handle<engine::ParticleSystem> psRenderer;
    std::vector<engine::Sprite> textureBoost;  // 0 default, then 1..12 by booster

    void ChangeTypeBoost(REWARD_TYPE rewardType, int id);
};

}  // namespace game
