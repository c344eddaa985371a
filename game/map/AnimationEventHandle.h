#pragma once
// Relays an animation's event to whoever listens (a decoration's option waits on it). On the animated
// object; main thread.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

class AnimationEventHandle final : public engine::ComponentOf<AnimationEventHandle> {
public:
    const char* TypeName() const override { return "AnimationEventHandle"; }
    engine::Signal<> OnFinish;
    // Called by the animation's event.
    void OnFinishAnimation() { OnFinish.Emit(); }
};

}  // namespace game
