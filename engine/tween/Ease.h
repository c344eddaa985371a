#pragma once
// The standard easing curves: each maps t in [0,1] to progress, 0 at t = 0 and 1 at t = 1 (back and
// elastic overshoot in between). Pure functions, no clock.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when it sets none: a gentle slow-down that reads well on UI moves and scales.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at t (clamped to [0,1]).
float EaseValue(Ease ease, float t);

}  // namespace engine
