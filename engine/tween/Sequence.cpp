/*
 * Builds a sequence through a handle. Each call resolves the handle to a SequenceNode that may
 * still change, then places a tween, a call or a gap on its timeline. Placing a tween moves its
 * ownership from TweenManager to the sequence; a refused call leaves the sequence as it was.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

SequenceNode* Sequence::Building() const {
    auto* seq = dynamic_cast<SequenceNode*>(Node());
    if (seq && (seq->started() || seq->parent())) {
        Log::Warning("tween", "a sequence cannot change once it has started or joined another");
        return nullptr;
    }
    return seq;
}

Sequence& Sequence::Place(const TweenRef& tween, double start, bool useLastStart) {
    SequenceNode* seq = Building();
    if (!seq) return *this;
    TweenNode* child = TweenManager::Find(tween.Id());
    // Must come before Take and Add: it turns away a null, killed, started or already placed
    // child, and Add uses the child without checking it.
    if (const char* why = seq->RefusalFor(child)) {
        ENGINE_LOG_WARNING("tween", "tween not added to the sequence: {}", why);
        return *this;
    }
    seq->Add(TweenManager::Take(child), useLastStart ? seq->lastStart() : start);
    return *this;
}

Sequence& Sequence::Append(const TweenRef& tween) {
    SequenceNode* seq = Building();
    // The length is the latest end so far, so this follows the longest part, not necessarily the
    // one added last.
    return seq ? Place(tween, seq->length(), false) : *this;
}

Sequence& Sequence::Join(const TweenRef& tween) { return Place(tween, 0, true); }

Sequence& Sequence::Insert(float time, const TweenRef& tween) { return Place(tween, time, false); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* seq = Building(); seq && seconds > 0) seq->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The call sits exactly at the current end and does not lengthen the timeline, so a following
    // Append starts at the same time.
    if (SequenceNode* seq = Building()) seq->AddCall(seq->length(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (SequenceNode* seq = Building()) seq->AddCall(time, std::move(fn));
    return *this;
}

float Sequence::Duration() const {
    auto* seq = dynamic_cast<SequenceNode*>(Node());
    return seq ? static_cast<float>(seq->length()) : 0.f;
}

}  // namespace engine
