#pragma once
// Punch and shake: a tween that swings a vector around its start and comes back to it. The start is
// read when the tween is first reached; the swing is a function of t. Runs on its root's clock.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// A punch towards `punch` that springs back past the start (scaled by elasticity in [0,1]) in
// `vibrato` half-swings, dying away to nothing at the end.
class PunchCurve {
public:
    PunchCurve(Vec3 punch, int vibrato, float elasticity);
    Vec3 At(float t) const;

private:
    Vec3 punch_;
    int swings_;
    float elasticity_;
};

// Random jolts of up to `strength`, about `vibrato` a second: each turns from the last by half a turn
// give or take `randomness` degrees, weaker and weaker when fading out, then back to the start.
// The z axis swings with x, so a turn about z shakes like a sideways move. The seed fixes the pattern.
class ShakeCurve {
public:
    ShakeCurve(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
               std::uint32_t seed);
    Vec3 At(float t) const;

private:
    std::vector<Vec3> keys_;  // first and last are zero
};

class OffsetNode final : public TweenNode {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;
    using Curve = std::function<Vec3(float)>;

    OffsetNode(Getter getter, Setter setter, Curve curve, float duration);

protected:
    void Startup() override;
    bool Apply(float eased, std::int64_t loop) override;

private:
    Getter getter_;
    Setter setter_;
    Curve curve_;
    Vec3 from_;
};

}  // namespace engine
