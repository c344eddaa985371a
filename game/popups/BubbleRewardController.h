#pragma once
// The small bubble that points at a button: a grid of reward icons with their amounts, or a text. It
// pops up over 0.25 s, hides itself 5 s later (real time) or at the next press of the pointer, and
// runs its hide callback once. At most one shows at a time; the popup opener queues later requests.
// Built by the opener from its `bubbleReward` template under the caller's object, which owns it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/UIController.h"

namespace game {

class BubbleRewardController final : public engine::ComponentOf<BubbleRewardController> {
public:
    static constexpr float kShowDuration = 0.25f;
    static constexpr float kAutoHide = 5.f;

    const char* TypeName() const override { return "BubbleRewardController"; }

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GameObject> groupReward;
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::RectTransform> rtBubble1, rtBubble2;
    engine::Handle<engine::Image> imgIconReward, imgBubbleTail;
    engine::Handle<engine::Text> txtQuantity, txtContent;
    engine::Handle<engine::GameObject> goLayout;
    engine::Handle<engine::GridLayoutGroup> glgReward;
    std::function<void()> onHideCallBack;
    float originScale = 1;
    engine::Vec2 posEnd;
    engine::Tween tween1, tween2, tween3;

    // Grid columns for a number of rewards: 3 below 7, 4 for 7 or 8, 5 from 9.
    static int Columns(int count);

    void Init(BR_DIRECTION_TYPE typeBubble, BR_CONTENT_TYPE typeContent, engine::Vec3 posSpawn,
              engine::Vec2 posEnd, const std::vector<GameRewardItem>& lstReward,
              const std::string& strContent, std::function<void()> onHideCallBack, engine::Vec2 sizeBubble);
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Direction(BR_DIRECTION_TYPE typeBubble);
    void FillRewards(const std::vector<GameRewardItem>& lstReward);
    engine::RoutineId autoHide_;
    bool hidden_ = false;
};

}  // namespace game
