/*
 * Runs a doctor figure through steps held in parallel lists, with IsStationary and IsWalking
 * sorting each step's kind for Update. The figure steps toward its waypoint whatever the kind, and
 * the squared distance left decides arrival. A stationary step starts its clip on arrival and then
 * counts time; a walking step starts its clip at once and ends on arrival, or on time when
 * looping. isAnim marks a started step, and Advance clears it, moves index on and handles the end
 * of the path.
 */
#include "game/map/AnimDoctorMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "game/map/MapWalkSteps.h"

namespace game {
namespace {
const std::string kNone;
using K = AnimationNameDoctor;
}  // namespace

// Takes the raw int from ListAnim; a value outside the enum reaches default and gives false. Only
// kinds listed here or in IsWalking advance the path, so each step needs one of those.
bool AnimDoctorMap::IsStationary(int kind) {
    switch (static_cast<K>(kind)) {
        case K::idleLeft:
        case K::idleRight:
        case K::workLeft:
        case K::workRight:
        case K::idleLeft2:
        case K::idleRight2:
            return true;
        default:
            return false;
    }
}

bool AnimDoctorMap::IsWalking(int kind) {
    switch (static_cast<K>(kind)) {
        case K::walkDown:
        case K::walkLeft:
        case K::walkRight:
        case K::walkUp:
        case K::walkOut:
            return true;
        default:
            return false;
    }
}

const std::string& AnimDoctorMap::ClipOf(AnimationNameDoctor kind) const {
    switch (kind) {
        case K::idleLeft:
            return idleLeft;
        case K::idleRight:
            return idleRight;
        case K::walkDown:
            return walkDown;
        case K::walkLeft:
            return walkLeft;
        case K::walkRight:
            return walkRight;
        case K::walkUp:
            return walkUp;
        case K::workLeft:
            return workLeft;
        case K::workRight:
            return workRight;
        case K::lose:
            return lose;
        case K::lose2:
            return lose2;
        case K::idleLeft2:
            return idleLeft2;
        case K::idleRight2:
            return idleRight2;
        case K::walkOut:
            return walkOut;
        default:
            return kNone;
    }
}

void AnimDoctorMap::Awake() {
    posStart = transform().localPosition();
    if (!_animation) _animation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    baseOrder_ = mapwalk::RendererOrder(*gameObject());
}

void AnimDoctorMap::OnEnable() {
    // Makes the current step start its clip again after a re-enabling; index is kept, so the path
    // goes on from that step.
    isAnim = false;
    // Without this, a StartMove left from an earlier enabling could fire before the new timeDelay
    // is over.
    CancelInvoke();
    Invoke(
        "StartMove", [this] { isMoving = true; }, timeDelay);
    if (isRandomSkin) {
        mapwalk::PutOnSkin(_animation.Get(), "Skin" + std::to_string(engine::Random::Range(1, 5)));
        // Both branches draw a speed, so the configured _speedCus is replaced on each enabling.
        _speedCus = engine::Random::Range(0.3f, 0.7f);
    } else {
        _speedCus = engine::Random::Range(0.5f, 0.8f);
    }
}

void AnimDoctorMap::Update() {
    const auto at = static_cast<std::size_t>(index);
    if (!isMoving || index < 0 || at >= lstPosMove.size() || at >= ListAnim.size() ||
        at >= DurationAnim.size())
        return;
    // The limit is on the squared distance: 1e-10 means closer than 0.00001 units.
    const bool arrived = mapwalk::StepToward(*gameObject(), lstPosMove[at],
                                             _speedCus * engine::Time::deltaTime()) < kArrivedSquared;
    const bool depth = ToadoZ.size() == ListAnim.size();
    const int kind = ListAnim[at];
    if (IsStationary(kind)) {
        if (!isAnim) {
            if (!arrived) return;
            mapwalk::Play(_animation.Get(), ClipOf(static_cast<K>(kind)));
            isAnim = true;
            time = 0;
            // With four depths, step 1 takes entry 2, since 1 + 2 is below 4, while step 2 keeps
            // the depth it had.
            if (depth && at + 2 < ToadoZ.size()) mapwalk::SetDepth(*gameObject(), ToadoZ[at + 1], baseOrder_);
            return;
        }
        time += engine::Time::deltaTime();
        // The duration must be exceeded, not just met, and counting begins on the frame after
        // arrival.
        if (time > DurationAnim[at]) Advance();
    } else if (IsWalking(kind)) {
        if (!isAnim) {
            mapwalk::Play(_animation.Get(), ClipOf(static_cast<K>(kind)));
            isAnim = true;
            time = 0;
            if (depth) mapwalk::SetDepth(*gameObject(), ToadoZ[at], baseOrder_);
        }
        // A looping doctor walks for the step's time rather than to its waypoint.
        if (isLoop && DurationAnim[at] > 0) {
            // At speed 0.5 a duration of 2 seconds covers about 1 unit even if the waypoint is 3
            // units off, and the next step sets out from there. A duration of zero or less ends
            // the step on arrival instead.
            time += engine::Time::deltaTime();
            if (time > DurationAnim[at]) Advance();
        } else if (arrived) {
            Advance();
        }
    }
}

void AnimDoctorMap::Advance() {
    isAnim = false;
    time = 0;
    ++index;
    const auto at = static_cast<std::size_t>(index);
    if (at < lstPosMove.size() && at < ListAnim.size() && at < DurationAnim.size()) return;
    // Checked before isLoop, so a looping doctor needs isDestroy set to false; its default is
    // true.
    if (isDestroy) {
        engine::Destroy(gameObject());
        return;
    }
    index = 0;
    // A looping doctor walks on from where it is, without a visible jump; any other goes back to
    // the place read in Awake.
    if (!isLoop) transform().SetLocalPosition(posStart);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AnimDoctorMap>("AnimDoctorMap")
        .Field("isRandomSkin", &AnimDoctorMap::isRandomSkin)
        .Field("_animation", &AnimDoctorMap::_animation)
        .Field("idleLeft", &AnimDoctorMap::idleLeft)
        .Field("idleRight", &AnimDoctorMap::idleRight)
        .Field("walkDown", &AnimDoctorMap::walkDown)
        .Field("walkLeft", &AnimDoctorMap::walkLeft)
        .Field("walkRight", &AnimDoctorMap::walkRight)
        .Field("walkUp", &AnimDoctorMap::walkUp)
        .Field("workLeft", &AnimDoctorMap::workLeft)
        .Field("workRight", &AnimDoctorMap::workRight)
        .Field("lose", &AnimDoctorMap::lose)
        .Field("lose2", &AnimDoctorMap::lose2)
        .Field("idleLeft2", &AnimDoctorMap::idleLeft2)
        .Field("idleRight2", &AnimDoctorMap::idleRight2)
        .Field("walkOut", &AnimDoctorMap::walkOut)
        .Field("lstPosMove", &AnimDoctorMap::lstPosMove)
        .Field("ListAnim", &AnimDoctorMap::ListAnim)
        .Field("DurationAnim", &AnimDoctorMap::DurationAnim)
        .Field("ToadoZ", &AnimDoctorMap::ToadoZ)
        .Field("_speedCus", &AnimDoctorMap::_speedCus)
        .Field("timeDelay", &AnimDoctorMap::timeDelay)
        .Field("isDestroy", &AnimDoctorMap::isDestroy)
        .Field("isLoop", &AnimDoctorMap::isLoop);
    return true;
}();
}  // namespace

}  // namespace game
