#pragma once
// A patient figure walking a scripted path on the map: each step either walks to its waypoint with a
// walking clip or, once there, plays a stationary clip for the step's duration; depth values per step
// set its drawing order. At the end of the path it is destroyed or starts again from where it began.
// On its figure's object in a map scene; game time.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

enum class AnimationCusMap {
    None = 0,
    Angry = 1,
    Happy = 2,
    Lay = 3,
    Order1 = 4,
    Order2 = 5,
    Order3 = 6,
    Order4 = 7,
    Sit = 8,
    Waiting = 9,
    WalkLeft = 10,
    WalkRight = 11,
    WalkOut = 12,
    WalkUp = 13,
    Idle = 14
};

class AnimCusMap final : public engine::ComponentOf<AnimCusMap> {
public:
    const char* TypeName() const override { return "AnimCusMap"; }

    static constexpr float kArrived = 0.01f;

    bool isRandomSkin = false;
    bool ranDomSpeed = true;
    engine::Handle<engine::SkeletonAnimation> _animation;
    // Clip names by step kind; the defaults are the patient figure's.
    std::string Angry = "angry2", Happy = "happy", Lay = "lay", Order1 = "order", Order2 = "order2",
                Order3 = "order", Order4 = "order4", Sit = "sit", Waiting = "waiting2", WalkLeft = "walkLeft",
                WalkRight = "walkRight", WalkOut = "walkOut", WalkUp = "walkUp", Idle = "idlehappy";
    std::vector<engine::Vec3> lstPosMove;
    std::vector<int> ListAnimCus;  // AnimationCusMap values, one per step
    std::vector<float> DurationAnim;
    std::vector<float> ToadoZ;
    float _speedCus = 0.1f;
    float time = 0;
    bool isAnim = false;
    bool isDestroy = true;
    bool isMoving = false;
    int index = 0;
    engine::Vec3 posStart;
    float timeDelay = 0;

    // The clip a step kind plays; empty for None and Idle.
    const std::string& ClipOf(AnimationCusMap kind) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void NextStep();
    int baseOrder_ = 0;
};

}  // namespace game
