#pragma once
// A doctor figure walking a scripted path on the map: walking steps head for their waypoint (or, when
// looping, walk for the step's duration), stationary steps play their clip for their duration once
// there; depth values per step set its drawing order. At the end of the path it is destroyed or
// starts again. On its figure's object in a map scene; game time.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

enum class AnimationNameDoctor {
    None = 0,
    idleLeft = 1,
    idleRight = 2,
    walkDown = 3,
    walkLeft = 4,
    walkRight = 5,
    walkUp = 6,
    workLeft = 7,
    workRight = 8,
    lose = 9,
    lose2 = 10,
    idleLeft2 = 11,
    idleRight2 = 12,
    walkOut = 13
};

class AnimDoctorMap final : public engine::ComponentOf<AnimDoctorMap> {
public:
    const char* TypeName() const override { return "AnimDoctorMap"; }

    static constexpr float kArrivedSquared = 1e-10f;

    bool isRandomSkin = false;
    engine::Handle<engine::SkeletonAnimation> _animation;
    // Clip names by step kind; the defaults are the doctor figure's.
    std::string idleLeft = "idleLeft", idleRight = "idleRight", walkDown = "walkDown", walkLeft = "walkLeft",
                walkRight = "walkRight", walkUp = "walkUp", workLeft = "workLeft", workRight = "workRight",
                lose = "lose2", lose2 = "lose2", idleLeft2 = "idleLeft", idleRight2 = "idleRight",
                walkOut = "walkDown";
    std::vector<engine::Vec3> lstPosMove;
    std::vector<int> ListAnim;  // AnimationNameDoctor values, one per step
    std::vector<float> DurationAnim;
    std::vector<float> ToadoZ;
    float _speedCus = 0.1f;
    float time = 0;
    float timeDelay = 0;
    bool isDestroy = true;
    bool isMoving = false;
    bool isLoop = false;
    engine::Vec3 posStart;
    bool isAnim = false;
    int index = 0;

    static bool IsStationary(int kind);
    static bool IsWalking(int kind);
    const std::string& ClipOf(AnimationNameDoctor kind) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Advance();
    int baseOrder_ = 0;
};

}  // namespace game
