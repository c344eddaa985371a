/*
 * Drives a figure through parallel lists, where one index picks the waypoint, clip kind, duration
 * and depth of the current step. Update moves the figure and, by kind, either finishes the step on
 * arrival or holds a pose for its duration; isAnim tells whether the step's clip has been started.
 * NextStep moves the index on and ends the path or restarts it. Nothing moves until the delayed
 * call made in OnEnable sets isMoving.
 */
#include "game/map/AnimCusMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "game/map/MapWalkSteps.h"

namespace game {
namespace {
// ClipOf returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNone;
}  // namespace

const std::string& AnimCusMap::ClipOf(AnimationCusMap kind) const {
    switch (kind) {
        case AnimationCusMap::Angry:
            return Angry;
        case AnimationCusMap::Happy:
            return Happy;
        case AnimationCusMap::Lay:
            return Lay;
        case AnimationCusMap::Order1:
            return Order1;
        case AnimationCusMap::Order2:
            return Order2;
        case AnimationCusMap::Order3:
            return Order3;
        case AnimationCusMap::Order4:
            return Order4;
        case AnimationCusMap::Sit:
            return Sit;
        case AnimationCusMap::Waiting:
            return Waiting;
        case AnimationCusMap::WalkLeft:
            return WalkLeft;
        case AnimationCusMap::WalkRight:
            return WalkRight;
        case AnimationCusMap::WalkOut:
            return WalkOut;
        case AnimationCusMap::WalkUp:
            return WalkUp;
        default:
            return kNone;
    }
}

void AnimCusMap::Awake() {
    posStart = transform().localPosition();
    if (!_animation) _animation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    baseOrder_ = mapwalk::RendererOrder(*gameObject());
}

void AnimCusMap::OnEnable() {
    if (isRandomSkin) {
        const int skin = engine::Random::Range(1, 5);
        // Draws 2 to 4 give Skin2 to Skin4, and any other draw falls back to Skin1.
        mapwalk::PutOnSkin(_animation.Get(),
                           skin >= 2 && skin <= 4 ? "Skin" + std::to_string(skin) : "Skin1");
    }
    // Replaces the configured _speedCus, which counts only when ranDomSpeed is false.
    if (ranDomSpeed) _speedCus = engine::Random::Range(0.4f, 0.8f);
    Invoke(
        "StartMove", [this] { isMoving = true; }, timeDelay);
}

void AnimCusMap::Update() {
    const auto at = static_cast<std::size_t>(index);
    // A step needs an entry in all three lists, so the shortest one sets the path's length.
    // Walking steps need a duration entry too, though its value is not used for them.
    if (!isMoving || index < 0 || at >= lstPosMove.size() || at >= ListAnimCus.size() ||
        at >= DurationAnim.size())
        return;
    const float left =
        std::sqrt(mapwalk::StepToward(*gameObject(), lstPosMove[at], _speedCus * engine::Time::deltaTime()));
    // Depths apply only when there is one for each step; otherwise the drawing order is left
    // alone.
    const bool depth = ToadoZ.size() == ListAnimCus.size();
    const int kind = ListAnimCus[at];
    // The ranges follow the enum's numbering: 10 to 13 walk, 1 to 9 stand. Only these two branches
    // call NextStep, so each step needs a kind from 1 to 13.
    if (kind >= static_cast<int>(AnimationCusMap::WalkLeft) &&
        kind <= static_cast<int>(AnimationCusMap::WalkUp)) {
        if (!isAnim) {
            mapwalk::Play(_animation.Get(), ClipOf(static_cast<AnimationCusMap>(kind)));
            time = 0;
            isAnim = true;
            if (depth) mapwalk::SetDepth(*gameObject(), ToadoZ[at], baseOrder_);
        }
        if (left < kArrived && isAnim) NextStep();
    } else if (kind >= static_cast<int>(AnimationCusMap::Angry) &&
               kind <= static_cast<int>(AnimationCusMap::Waiting)) {
        if (!isAnim) {
            // Still on the way to the pose's place, with whatever clip was already playing.
            if (left >= kArrived) return;
            mapwalk::Play(_animation.Get(), ClipOf(static_cast<AnimationCusMap>(kind)));
            time = 0;
            isAnim = true;
            // The stationary pose takes the depth of the place it stands at.
            if (depth && at + 2 < ToadoZ.size()) mapwalk::SetDepth(*gameObject(), ToadoZ[at + 1], baseOrder_);
            // Timing starts on the next frame. With five depths, a pose at step 2 takes entry 3,
            // while steps 3 and 4 keep the depth they had.
            return;
        }
        time += engine::Time::deltaTime();
        if (time >= DurationAnim[at]) NextStep();
    }
}

void AnimCusMap::NextStep() {
    isAnim = false;
    time = 0;
    ++index;
    const auto at = static_cast<std::size_t>(index);
    if (at < lstPosMove.size() && at < ListAnimCus.size() && at < DurationAnim.size()) return;
    if (isDestroy) {
        // The index stays past the end, so Update does nothing should it run again before the
        // object is gone.
        engine::Destroy(gameObject());
        return;
    }
    // isMoving stays set, so the path begins again without another timeDelay.
    transform().SetLocalPosition(posStart);
    index = 0;
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AnimCusMap>("AnimCusMap")
        .Field("isRandomSkin", &AnimCusMap::isRandomSkin)
        .Field("ranDomSpeed", &AnimCusMap::ranDomSpeed)
        .Field("_animation", &AnimCusMap::_animation)
        .Field("Angry", &AnimCusMap::Angry)
        .Field("Happy", &AnimCusMap::Happy)
        .Field("Lay", &AnimCusMap::Lay)
        .Field("Order1", &AnimCusMap::Order1)
        .Field("Order2", &AnimCusMap::Order2)
        .Field("Order3", &AnimCusMap::Order3)
        .Field("Order4", &AnimCusMap::Order4)
        .Field("Sit", &AnimCusMap::Sit)
        .Field("Waiting", &AnimCusMap::Waiting)
        .Field("WalkLeft", &AnimCusMap::WalkLeft)
        .Field("WalkRight", &AnimCusMap::WalkRight)
        .Field("WalkOut", &AnimCusMap::WalkOut)
        .Field("WalkUp", &AnimCusMap::WalkUp)
        .Field("Idle", &AnimCusMap::Idle)
        .Field("lstPosMove", &AnimCusMap::lstPosMove)
        .Field("ListAnimCus", &AnimCusMap::ListAnimCus)
        .Field("DurationAnim", &AnimCusMap::DurationAnim)
        .Field("ToadoZ", &AnimCusMap::ToadoZ)
        .Field("_speedCus", &AnimCusMap::_speedCus)
        .Field("isDestroy", &AnimCusMap::isDestroy)
        .Field("timeDelay", &AnimCusMap::timeDelay);
    return true;
}();
}  // namespace

}  // namespace game
