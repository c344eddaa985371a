/*
 * Forwards the skeleton's animation events to the virtual HandleEvent, so a subclass overrides
 * only that.
 */
#include "game/popups/AnimationTrigger.h"

#include "engine/core/GameObject.h"

namespace game {

void AnimationTrigger::Start() {
    if (!SpineAni) SpineAni = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* skeleton = SpineAni.Get();
    if (!skeleton) return;
    skeleton->Initialize(true);
    if (engine::AnimationState* state = skeleton->state()) {
        // The callback holds a handle, so an event arriving after this component is gone is
        // dropped.
        engine::Handle<AnimationTrigger> self(this);
        state->Event.Connect([self](engine::TrackEntry& entry, const engine::SkeletonEventData& event) {
            if (AnimationTrigger* trigger = self.Get()) trigger->HandleEvent(entry, event);
        });
    }
}

}  // namespace game
