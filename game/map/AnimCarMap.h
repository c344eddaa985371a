#pragma once
// An ambulance driving a loop of stops on the map: it drives to each waypoint, waits there for the
// stop's time, turns its direction clip toward the next one and drives on; after the last stop it
// starts again from its first place. On the ambulance's object in a map scene; game time.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace game {

class AnimCarMap final : public engine::ComponentOf<AnimCarMap> {
public:
    const char* TypeName() const override { return "AnimCarMap"; }

    static constexpr float kArrivedSquared = 1e-10f;

    std::vector<engine::Vec3> lstPosMove;
    std::vector<float> DurationAnim;  // stop time at each waypoint
    std::vector<float> ToadoZ;
    float _speedCus = 0.1f;
    float time = 0;
    int index = 0;
    bool isAnim = false;  // stopped at a waypoint
    engine::Vec3 PosStart;
    engine::Handle<engine::ClipAnimation> _AniLight;

    // The direction clip for a car at `car` heading to `target` (same plane); empty when in line.
    static std::string DirectionClip(engine::Vec3 car, engine::Vec3 target);

protected:
    void Awake() override;
    void Update() override;

private:
    int baseOrder_ = 0;
};

// An ambulance driving its path once, pausing at the end, then appearing again at its start. Each
// waypoint may set its depth, its sprite and its direction clip. Game time.
class CarMoveInMap final : public engine::ComponentOf<CarMoveInMap> {
public:
    const char* TypeName() const override { return "CarMoveInMap"; }

    static constexpr float kArrivedSquared = 1e-10f;

    std::vector<engine::Vec3> lstPosMove;
    std::vector<float> ToadoZ;
    float _speedCus = 0.1f;
    float timeDelay = 0;
    float delayRestart = 2;
    int index = 0;
    bool isMoving = false;
    engine::Vec3 posStart;
    engine::Handle<engine::SpriteRenderer> _render;
    std::vector<engine::Sprite> lstRpr;  // one per waypoint
    engine::Handle<engine::ClipAnimation> _AniLight;

    static std::string DirectionClip(engine::Vec3 car, engine::Vec3 target);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Restart();
    int baseOrder_ = 0;
};

}  // namespace game
