#pragma once
// A reward card (icon, quantity, fly trail) that pops out of a box into its place in a row and is later
// claimed. The reward popups make one per reward and own it. The pop-out's start waits on real time;
// its tweens run on game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/effects/ColorLineFlyBoost.h"

namespace game {

class RewardEffectItemController final : public engine::ComponentOf<RewardEffectItemController> {
public:
    const char* TypeName() const override { return "RewardEffectItemController"; }

    REWARD_TYPE rewardType = REWARD_TYPE::NONE;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> txtQuantity;
    engine::Handle<engine::Image> imgReward;
    engine::Handle<ColorLineFlyBoost> colorLine;
    int idRewardspecial = 0;

    // Shows one reward, its icon hidden at scale 0.
    void SetUIIAPReward(const GameRewardItem& rewardItem);
    void SetRewardType(const GameRewardItem& rewardItem);
    // After `delay` real seconds the icon flies from world point `pos` into its place; isShowTxt true
    // keeps the quantity hidden afterwards.
    void SetIAPRewardState(float delay, engine::Vec3 pos, bool isShowTxt);
    void SetClaimState();

protected:
    void OnEnable() override;

private:
    void PopOut(engine::Vec3 pos, bool isShowTxt);
    static void Restart(engine::GameObject* object);
    void ShowQuantity(bool show);
};

}  // namespace game
