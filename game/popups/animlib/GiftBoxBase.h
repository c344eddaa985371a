#pragma once
// A gift box on a skeletal animation: it appears, idles closed until tapped, opens with confetti and
// pops its reward holder in; a derived box grants the gift in EarnGift. Scene objects carry it and call
// its operations from bound buttons. Game time; main thread only.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace game {

class BoxReward2020;

class GiftBoxBase : public engine::ComponentOf<GiftBoxBase> {
public:
    const char* TypeName() const override { return "GiftBoxBase"; }

    engine::Handle<BoxReward2020> Instance;
    engine::Handle<engine::Button> btn_Box, btn_Countinue;
    engine::Handle<engine::GameObject> viewport;
    engine::Handle<engine::GameObject> Parent;
    engine::Handle<engine::SkeletonGraphic> animBoxReward;
    std::string spawn = "spawn", idle_Close = "idle_Close", idle_Open = "idle_Open", open = "open";
    engine::Handle<engine::GameObject> confetti;

    void Init();
    void ShowBox();
    void OpenBox();
    void ActiveButtonGift();
    void Idle_Open();
    engine::Routine ShowReward();
    virtual void EarnGift() {}

private:
    // Plays `name` once and runs `then` when it completes (the handler drops itself).
    void PlayThen(const std::string& name, void (GiftBoxBase::*then)());
    engine::ConnectionId completion_ = 0;
};

}  // namespace game
