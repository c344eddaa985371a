/*
 * Resolves tween handles and carries out their control calls. Every call looks the id up again
 * instead of keeping a pointer, so a stale handle simply finds nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenNode* TweenRef::Node() const {
    TweenNode* n = id_ ? TweenManager::Find(id_) : nullptr;
    // A killed tween can stay registered until the manager's next sweep, so it is filtered out
    // here.
    return n && !n->RootKilled() ? n : nullptr;
}

TweenNode* TweenRef::RootNode() const {
    TweenNode* n = Node();
    if (n && n->parent()) {
        Log::Warning("tween", "a part of a sequence is controlled through its sequence");
        return nullptr;
    }
    return n;
}

void TweenRef::WarnTimingOnPart() {
    Log::Warning("tween", "delay and loops of a part are fixed once it is in a sequence");
}

bool TweenRef::IsActive() const { return Node() != nullptr; }

void TweenRef::Kill(bool complete) {
    if (TweenNode* n = RootNode()) TweenManager::Kill(n, complete);
}

void TweenRef::Complete() {
    TweenNode* n = RootNode();
    if (!n) return;
    if (n->options().autoKill) {
        TweenManager::Kill(n, true);
        return;
    }
    // Auto-kill is off here, so a tween that completes normally is kept and can be restarted.
    if (!n->Complete()) n->MarkKilled();  // its target is gone
}

void TweenRef::Restart() {
    TweenNode* n = RootNode();
    if (!n) return;
    if (!n->Rewind()) n->MarkKilled();  // its target is gone
}

}  // namespace engine
