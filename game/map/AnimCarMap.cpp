/*
 * Moves ambulances along local waypoints in two independent components, each keeping its place in
 * index and stepping once a frame with mapwalk::StepToward, whose result is the squared distance
 * still to go. AnimCarMap switches between driving and standing through isAnim and wraps round to
 * PosStart. CarMoveInMap is gated by isMoving, which delayed calls switch on, first from OnEnable
 * and later through Restart. Both read the base drawing order in Awake, before they set a depth.
 */
#include "game/map/AnimCarMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/map/MapWalkSteps.h"

namespace game {
namespace {

// A missing animation, an empty name or an unknown clip leaves the current clip playing, so a car
// in line with its target keeps its last direction.
void PlayIfKnown(engine::ClipAnimation* clips, const std::string& name) {
    if (clips && !name.empty() && clips->GetClip(name)) clips->Play(name);
}

}  // namespace

std::string AnimCarMap::DirectionClip(engine::Vec3 car, engine::Vec3 target) {
    // A shared x or y has no diagonal clip. Otherwise a car at (2, 0) heading for (0, 1) is right
    // of and below its target, which gives xecuuthuong.
    if (car.x == target.x || car.y == target.y) return {};
    const bool right = car.x > target.x, below = car.y < target.y;
    if (right) return below ? "xecuuthuong" : "xecuuthuong2";
    return below ? "xecuuthuong3" : "xecuuthuong4";
}

void AnimCarMap::Awake() {
    PosStart = transform().localPosition();
    baseOrder_ = mapwalk::RendererOrder(*gameObject());
}

void AnimCarMap::Update() {
    const auto at = static_cast<std::size_t>(index);
    // DurationAnim needs an entry for each waypoint, as an index past either list stops the car.
    if (index < 0 || at >= lstPosMove.size() || at >= DurationAnim.size()) return;
    const bool arrived = mapwalk::StepToward(*gameObject(), lstPosMove[at],
                                             _speedCus * engine::Time::deltaTime()) < kArrivedSquared;
    if (!isAnim) {
        if (!arrived) return;
        isAnim = true;
        time = 0;
        if (ToadoZ.size() == DurationAnim.size()) mapwalk::SetDepth(*gameObject(), ToadoZ[at], baseOrder_);
        return;
    }
    time += engine::Time::deltaTime();
    if (time <= DurationAnim[at]) return;
    isAnim = false;
    ++index;
    if (static_cast<std::size_t>(index) >= lstPosMove.size()) {
        index = 0;
        // Goes back before the clip is chosen below, so the direction is taken from PosStart to
        // the first waypoint.
        transform().SetLocalPosition(PosStart);
    }
    time = 0;
    // Both points on the car's own plane: the waypoints are local.
    if (_AniLight)
        PlayIfKnown(_AniLight.Get(),
                    DirectionClip(transform().localPosition(), lstPosMove[static_cast<std::size_t>(index)]));
}

std::string CarMoveInMap::DirectionClip(engine::Vec3 car, engine::Vec3 target) {
    const float dx = target.x - car.x, dy = target.y - car.y;
    if (dx < 0 && dy > 0) return "xecuuthuong";
    if (dx < 0 && dy < 0) return "xecuuthuong2";
    if (dx > 0 && dy > 0) return "xecuuthuong3";
    if (dx > 0 && dy < 0) return "xecuuthuong4";
    return {};
}

void CarMoveInMap::Awake() { baseOrder_ = mapwalk::RendererOrder(*gameObject()); }

void CarMoveInMap::OnEnable() {
    // Drops a StartMove or Restart still pending from an earlier enabling, which could otherwise
    // set the car moving too early.
    CancelInvoke();
    index = 0;
    // The car is put on its first waypoint, so the first moving frame counts as an arrival there
    // and applies that waypoint's depth, sprite and clip.
    if (!lstPosMove.empty()) posStart = lstPosMove.front();
    transform().SetLocalPosition(posStart);
    isMoving = false;
    Invoke(
        "StartMove", [this] { isMoving = true; }, timeDelay);
}

void CarMoveInMap::Update() {
    if (!isMoving || lstPosMove.empty()) return;
    // Stays in range without a check: the last arrival clears isMoving, and Restart zeroes index
    // before setting it again.
    const auto at = static_cast<std::size_t>(index);
    if (mapwalk::StepToward(*gameObject(), lstPosMove[at], _speedCus * engine::Time::deltaTime()) >=
        kArrivedSquared)
        return;
    if (at < ToadoZ.size()) mapwalk::SetDepth(*gameObject(), ToadoZ[at], baseOrder_);
    if (engine::SpriteRenderer* render = _render.Get(); render && at < lstRpr.size() && lstRpr[at])
        render->SetSprite(lstRpr[at]);
    if (_AniLight && at + 1 < lstPosMove.size())
        PlayIfKnown(_AniLight.Get(), DirectionClip(transform().localPosition(), lstPosMove[at + 1]));
    ++index;
    // With three waypoints, arriving at index 2 makes index 3, so the car stops there and Restart
    // follows after delayRestart.
    if (static_cast<std::size_t>(index) < lstPosMove.size()) return;
    isMoving = false;
    Invoke(
        "Restart", [this] { Restart(); }, delayRestart);
}

void CarMoveInMap::Restart() {
    index = 0;
    transform().SetLocalPosition(posStart);
    isMoving = true;
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AnimCarMap>("AnimCarMap")
        .Field("lstPosMove", &AnimCarMap::lstPosMove)
        .Field("DurationAnim", &AnimCarMap::DurationAnim)
        .Field("ToadoZ", &AnimCarMap::ToadoZ)
        .Field("_speedCus", &AnimCarMap::_speedCus)
        .Field("_AniLight", &AnimCarMap::_AniLight);
    engine::TypeRegistry::Register<CarMoveInMap>("CarMoveInMap")
        .Field("lstPosMove", &CarMoveInMap::lstPosMove)
        .Field("ToadoZ", &CarMoveInMap::ToadoZ)
        .Field("_speedCus", &CarMoveInMap::_speedCus)
        .Field("timeDelay", &CarMoveInMap::timeDelay)
        .Field("delayRestart", &CarMoveInMap::delayRestart)
        .Field("_render", &CarMoveInMap::_render)
        .Field("lstRpr", &CarMoveInMap::lstRpr)
        .Field("_AniLight", &CarMoveInMap::_AniLight);
    return true;
}();
}  // namespace

}  // namespace game
