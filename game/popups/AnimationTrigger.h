#pragma once
// Reacting to a skeletal animation's events: AnimationTrigger hooks its HandleEvent to the events of
// its skeleton (the first one among its children when none is set) when it starts; AnimBoxTrigger, on
// the reward box, recognises the box's confetti event. Components on the animated object.
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class AnimationTrigger : public engine::Component {
public:
    const char* TypeName() const override { return "AnimationTrigger"; }
    engine::Handle<engine::SkeletonAnimation> SpineAni;

protected:
    void Start() override;
    virtual void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& event) {}
};

class AnimBoxTrigger final : public AnimationTrigger {
public:
    const char* TypeName() const override { return "AnimBoxTrigger"; }
    std::string CannonPaper;
    // The confetti event was seen (no other action is taken on it).
    int confettiEvents = 0;

protected:
    void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& event) override {
        if (event.name == CannonPaper) ++confettiEvents;
    }
};

// Markers placed on objects; no fields and no behaviour.
class changeFont final : public engine::ComponentOf<changeFont> {
public:
    const char* TypeName() const override { return "changeFont"; }
};

class UIFocusHelper final : public engine::ComponentOf<UIFocusHelper> {
public:
    const char* TypeName() const override { return "UIFocusHelper"; }
};

}  // namespace game
