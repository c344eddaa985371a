/*
 * Plays child tweens and calls along one timeline. Apply turns eased progress into a time, and
 * Seek moves cursor_ there, forwards through SeekForward and PassTo or backwards through
 * SeekBackward. A false result from a child stops the step and is passed up. Since a callback may
 * kill the whole tree, the root is checked again after each item.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

SequenceNode::SequenceNode() : TweenNode(0) { options().ease = Ease::Linear; }

const char* SequenceNode::RefusalFor(const TweenNode* child) const {
    if (started()) return "the sequence has already started";
    if (!child) return "the tween is gone";
    if (child->RootKilled()) return "the tween was killed";
    if (child->parent()) return "the tween is already part of a sequence";
    if (child->started()) return "the tween has already started";
    if (child->IsAncestorOf(this)) return "a sequence cannot hold itself";
    return nullptr;
}

void SequenceNode::Add(std::unique_ptr<TweenNode> child, double start) {
    start = std::max(start, 0.0);
    if (child->options().loops < 0) child->options().loops = 1;  // a part must end
    child->SetParent(this);
    // Loops must be settled before this, as the full duration is read here. A 2 second part placed
    // at 0.5 makes the length at least 2.5.
    length_ = std::max(length_, start + child->FullDuration());
    lastStart_ = start;
    items_.push_back({std::move(child), {}, start, false});
}

void SequenceNode::AddCall(double time, std::function<void()> fn) {
    time = std::max(time, 0.0);
    length_ = std::max(length_, time);
    items_.push_back({nullptr, std::move(fn), time, false});
}

bool SequenceNode::HasTarget(ObjectId target) const {
    if (TweenNode::HasTarget(target)) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [target](const Item& it) { return it.node && it.node->HasTarget(target); });
}

void SequenceNode::Startup() {
    // PassTo stops at the first later start, so it needs this order. The stable sort keeps items
    // with equal starts in the order they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    cursor_ = 0;
    loop_ = 0;
}

bool SequenceNode::Apply(float eased, std::int64_t loop) {
    const double to = std::clamp(static_cast<double>(eased), 0.0, 1.0) * length_;
    if (loop != loop_) {
        // Other loop types skip the rewind and keep the cursor, so a falling progress value plays
        // the parts backwards from where they are.
        if (options().loopType == LoopType::Restart) {
            // Finish the previous round and rewind it, so every round replays from the start.
            if (!Seek(length_)) return false;
            if (RootKilled()) return true;
            if (!RewindItems()) return false;
            if (RootKilled()) return true;
        }
        loop_ = loop;
    }
    return Seek(to);
}

// An equal position goes forwards, so a seek to 0 from a cursor at 0 still runs the items placed
// at 0.
bool SequenceNode::Seek(double to) { return to >= cursor_ ? SeekForward(to) : SeekBackward(to); }

bool SequenceNode::SeekForward(double to) {
    // Stop at every start and end crossed, so calls and completions run in time order even in a long step.
    for (;;) {
        double next = to;
        // With parts at 0 to 1 and 0.5 to 2, a step from 0 to 3 stops at 0.5, 1, 2 and 3. Ends are
        // worked out afresh on each pass, since a part such as SpeedNode can change its length
        // until it starts.
        for (const auto& it : items_) {
            const double end = it.start + (it.node ? it.node->FullDuration() : 0);
            if (it.start > cursor_ && it.start < next) next = it.start;
            if (end > cursor_ && end < next) next = end;
        }
        if (!PassTo(next)) return false;
        if (RootKilled() || next >= to) return true;
    }
}

bool SequenceNode::PassTo(double to) {
    for (auto& it : items_) {
        if (it.start > to) break;
        if (it.node) {
            if (!it.node->Goto(std::min(to - it.start, it.node->FullDuration()))) return false;
        } else if (!it.fired) {
            // Set before the call, so reaching this item again from inside the callback does not
            // run it twice.
            it.fired = true;
            if (auto fn = it.call) fn();
        }
        if (RootKilled()) return true;
    }
    cursor_ = to;
    return true;
}

bool SequenceNode::SeekBackward(double to) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->start > cursor_) continue;  // not reached yet
        if (it->node) {
            const bool ok = to < it->start
                                ? it->node->Rewind()
                                : it->node->Goto(std::min(to - it->start, it->node->FullDuration()));
            if (!ok) return false;
        } else if (it->start > to) {
            // Going backwards runs no calls but arms those passed, so they run again on the next
            // way forwards. A call exactly at the new position stays fired.
            it->fired = false;
        }
        if (RootKilled()) return true;
    }
    cursor_ = to;
    return true;
}

// Goes from the latest start to the earliest, so where several parts drive one value, the earliest
// part's start value is written last.
bool SequenceNode::RewindItems() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->node) {
            if (!it->node->Rewind()) return false;
        } else {
            it->fired = false;
        }
        if (RootKilled()) return true;
    }
    cursor_ = 0;
    return true;
}

bool SequenceNode::Rewind() {
    // Before the start no part has been moved, so only the loop and progress need resetting.
    if (started()) {
        if (!RewindItems()) return false;
    }
    loop_ = 0;
    ResetProgress();
    return true;
}

}  // namespace engine
