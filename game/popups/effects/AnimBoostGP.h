#pragma once
// Makes its object breathe in scale (to 1.075 and back, 2 s a cycle) while it is enabled. Game time.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class AnimBoostGP final : public engine::ComponentOf<AnimBoostGP> {
public:
    const char* TypeName() const override { return "AnimBoostGP"; }
    AnimBoostGP() = default;
    AnimBoostGP(const AnimBoostGP& o) : ComponentOf(o) {}

    // One pulse cycle; it starts the next when it ends.
    void AnimationBoost();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween chain_;
};

}  // namespace game
