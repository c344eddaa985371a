#pragma once
// The pop-in every store cell carries: from nothing, a short wait, then a fade-in (when the object has a
// canvas group) and a grow past full size that settles back with an overshoot. Owned by the cell's
// object; game time. Its tweens and routine end when the object is disabled or destroyed.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace game {

class AnimItemStore final : public engine::ComponentOf<AnimItemStore> {
public:
    const char* TypeName() const override { return "AnimItemStore"; }

    engine::Tween twen1, twen2, twen3;

    void Animation(float duration, float delayShow, float timeBack, float scaleBig, float scaleDefault);
    // The component on `object`, added when it has none (the small store also pops in plain buttons).
    static AnimItemStore* On(engine::GameObject* object);
    bool Running() const { return running_; }

protected:
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

private:
    engine::Routine PopIn(float duration, float delayShow, float timeBack, float scaleBig,
                          float scaleDefault);
    void Stop();
    engine::RoutineId routine_{};
    bool running_ = false;
};

}  // namespace game
