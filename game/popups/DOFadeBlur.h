#pragma once
// Fades a blurred backdrop image in each time it is enabled (0.5 s, game time), and puts its alpha
// back when disabled mid-fade. A component on the backdrop's object.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class DOFadeBlur final : public engine::ComponentOf<DOFadeBlur> {
public:
    static constexpr float kDuration = 0.5f;
    const char* TypeName() const override { return "DOFadeBlur"; }

    float alpha = 1;
    engine::Tween tween;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
