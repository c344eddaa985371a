/*
 * Moves an object around a closed route at constant speed, with a pause and a random idle at each
 * point reached. Update does it all: _time against _timeDelay holds the pause, _index names the
 * target and isMoving marks a leg under way.
 */
#include "game/upgrade/CusAIMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "game/map/MapWalkSteps.h"

namespace game {

void CusAIMap::OnEnable() {
    _index = 1;
    // With no delay the first leg starts at once, whatever _time holds.
    _timeDelay = 0;
    _animation = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void CusAIMap::Play(const char* name) { mapwalk::Play(_animation.Get(), name); }

void CusAIMap::Update() {
    _time += engine::Time::deltaTime();
    // A route needs two points: the walk starts towards point 1.
    if (!isCusMove || posMove.size() < 2 || _time < _timeDelay) return;
    if (_index < 0 || _index >= static_cast<int>(posMove.size())) _index = 0;
    // Starts the walk animation once per leg instead of restarting it each frame.
    if (!isMoving) {
        isMoving = true;
        Play(_index == 1 ? "WalkLeft" : "WalkUp");
    }
    const engine::Vec3 target = posMove[static_cast<std::size_t>(_index)];
    if (mapwalk::StepToward(*gameObject(), target, kSpeed * engine::Time::deltaTime()) > 0) return;
    _timeDelay = kPause;
    // Three points give the targets 1, 2, 0, 1.
    _time = 0;
    // Every point of the route in turn, then back to the first.
    _index = (_index + 1) % static_cast<int>(posMove.size());
    Play(engine::Random::Value() < 0.5f ? "IdleRight2" : "IdleLeft2");
    isMoving = false;
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<CusAIMap>("CusAIMap")
        .Field("posMove", &CusAIMap::posMove)
        .Field("isCusMove", &CusAIMap::isCusMove);
    return true;
}();
}  // namespace

}  // namespace game
