/*
 * Turns a position on a node's timeline into eased progress and hands it to the subclass. Goto is
 * the path for this: it clamps the position, waits out the delay, checks the target, runs Startup
 * once, calls Apply, then the update and completion callbacks. Code run on the way may kill the
 * root, so the killed flag is read again before each further step.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenNode::TweenNode(float duration)
    : id_(TweenManager::Register(this)), duration_(std::isfinite(duration) ? std::max(duration, 0.f) : 0.f) {}

TweenNode::~TweenNode() { TweenManager::Unregister(id_); }

int TweenNode::EffectiveLoops() const { return options_.loops == 0 ? 1 : options_.loops; }

// A zero-length loop leaves just the delay, whatever the loop count, even one below 0. Otherwise a
// delay of 0.5 with 3 loops of 2 gives 6.5.
double TweenNode::FullDuration() const {
    const double d = LoopDuration();
    const double delay = std::max(options_.delay, 0.f);
    if (d <= 0) return delay;
    const int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + loops * d;
}

// With 3 Yoyo loops of 2, local 2.5 falls in loop 1 at 0.25, played backward as t 0.75. Local 6 is
// the very end, so it stays in loop 2 at t 1 instead of opening a loop 3 at its start.
TweenNode::LoopPoint TweenNode::PointAt(double local) const {
    const double d = LoopDuration();
    if (d <= 0) return {0, 1.f};  // zero duration: the end value at once
    const int loops = EffectiveLoops();
    double k = std::floor(local / d);
    double frac = 0;
    if (loops >= 0 && k >= loops) {
        k = loops - 1;
        frac = 1;
    } else {
        frac = std::clamp((local - k * d) / d, 0.0, 1.0);
    }
    const auto loop = static_cast<std::int64_t>(k);
    const bool backward = options_.loopType == LoopType::Yoyo && loop % 2 == 1;
    return {loop, static_cast<float>(backward ? 1 - frac : frac)};
}

bool TweenNode::RunCallback(const std::function<void()>& fn) {
    if (fn) {
        auto copy = fn;  // the callback may replace or drop its own tween's callbacks
        copy();
    }
    return !RootKilled();
}

bool TweenNode::Goto(double position) {
    if (RootKilled()) return true;
    const double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    // position_ begins at 0, so started_ is tested too; without it a first Goto(0) would be
    // dropped.
    if (started_ && position == position_) return true;
    position_ = position;
    if (!started_ && position < options_.delay) return true;
    if (!TargetAlive()) return false;
    if (!started_) {
        started_ = true;
        Startup();
        if (RootKilled()) return true;
    }
    const LoopPoint p = PointAt(std::max(0.0, position - std::max(options_.delay, 0.f)));
    if (!Apply(EaseValue(options_.ease, p.t), p.loop)) return false;
    if (RootKilled() || !RunCallback(options_.onUpdate)) return true;
    // Moving back below the end rearms onComplete for the next arrival.
    if (position < full) {
        completed_ = false;
        return true;
    }
    if (!completed_) {
        completed_ = true;
        RunCallback(options_.onComplete);
    }
    return true;
}

void TweenNode::ResetProgress() {
    position_ = -1;  // below any position, so the next Goto applies again
    completed_ = false;
}

bool TweenNode::Rewind() {
    if (started_) {
        if (!TargetAlive()) return false;
        // started_ stays set, so a replay keeps the captured start values and does not run Startup
        // again.
        if (!Apply(EaseValue(options_.ease, 0), 0)) return false;
    }
    ResetProgress();
    return true;
}

bool TweenNode::Complete() {
    const double full = FullDuration();
    if (std::isinf(full)) return true;
    return Goto(full);
}

bool TweenNode::HasTarget(ObjectId target) const { return target != 0 && options_.target == target; }

bool TweenNode::TargetAlive() const {
    if (options_.target == 0) return true;
    const Object* o = Object::Find(options_.target);
    return o && !o->IsDestroying();
}

bool TweenNode::IsAncestorOf(const TweenNode* node) const {
    for (const TweenNode* n = node; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

bool TweenNode::RootKilled() const {
    const TweenNode* n = this;
    while (n->parent_) n = n->parent_;
    return n->killed_;
}

}  // namespace engine
