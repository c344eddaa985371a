#pragma once
// A decorative walker of the hospital map: a visitor figure pacing along its route, pausing 2 s at each
// point. On the walker's object under the decoration layer; moves on game time.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class CusAIMap final : public engine::ComponentOf<CusAIMap> {
public:
    const char* TypeName() const override { return "CusAIMap"; }

    static constexpr float kSpeed = 0.5f;
    static constexpr float kPause = 2.f;

    std::vector<engine::Vec3> posMove;
    bool isCusMove = true;
    bool isMoving = false;
    engine::Handle<engine::SkeletonAnimation> _animation;
    int _index = 1;
    float _timeDelay = 0;
    float _time = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Play(const char* name);
};

}  // namespace game
