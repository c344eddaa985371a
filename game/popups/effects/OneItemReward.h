/*
 * SetupToFly is the entry point: it plays the extra particles, reports the start through onShow
 * and hands this object to MoveReward. MoveReward starts MoveRewardNew as a routine on this
 * component, which moves the object frame by frame. The closing work (currency event, onHide,
 * destruction) travels along as the callback and runs after the last step.
 */
#pragma once
// A reward icon that flies itself along the effect service's arc to a point and then goes. Game time.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"

namespace game {

class OneItemReward final : public engine::ComponentOf<OneItemReward> {
public:
    using Callback = std::function<void()>;
    const char* TypeName() const override { return "OneItemReward"; }

    engine::Handle<engine::Image> iconReward;
    engine::Handle<engine::Text> txtNumber;
    engine::Handle<engine::GameObject> objMove, objRotate, coinpp;
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystemAdd;
    engine::Color colorBoost, colorGem, colorCoin, colorHert;
    float radius = -3;

    // A null endPoint keeps the icon at its present position for the length of the flight.
    void SetupToFly(const GameRewardItem& rewardItem, engine::GameObject* endPoint, float timeDuration,
                    Callback onShow, Callback onHide, bool isAddReward, bool activeText);
    void MoveReward(engine::GameObject* FoodTrans, engine::Vec3 start, engine::Vec3 end, float radius,
                    float duration, Callback action, bool isDestroy, float timeDelayDestroy);
    // If mover is destroyed during the flight, the routine ends without calling action.
    engine::Routine MoveRewardNew(engine::GameObject* mover, engine::Vec3 start, engine::Vec3 end,
                                  float radius, float duration, Callback action, bool isDestroy,
                                  float timeDelayDestroy);
};

}  // namespace game
