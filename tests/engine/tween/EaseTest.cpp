/*
 * Checks the easing curves as a pure function from a curve and a time to a value, with no world or
 * tween involved. Fixed points pin down the formulas of selected curves, a sweep over the whole
 * list checks both ends and the clamping of time, and symmetry ties the out and in-out curves to
 * their in curve. Together they also reach curves that have no fixed point of their own, such as
 * OutQuart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The list is kept by hand: a curve not entered here is skipped by the endpoint test.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

// Values worked out by hand from each curve's formula.
TEST(Ease, MatchesItsFormulaAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The overshoot constant of the back curves. InBack at 0.5 is 2.70158 * 0.125 - 1.70158 *
    // 0.25, about -0.088, so the curve goes below its start.
    const float back = 1.70158f;
    // In-out curves are sampled on both sides of the middle because each half has its own formula:
    // InOutQuad gives 2 * 0.25² = 0.125 at 0.25, and 1 - 2 * 0.25² = 0.875 at 0.75. OutBounce at
    // 0.2 lies in the first arc, at 0.5 in a later one.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, (back + 1) * 0.125f - back * 0.25f},
        {Ease::OutBack, 0.5f, 1 - (back + 1) * 0.125f + back * 0.25f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndClampsTime) {
    for (Ease e : kAll) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6f) << static_cast<int>(e);
        // Clamping matters here: an unclamped InQuad would give 0.25 at -0.5.
        EXPECT_NEAR(EaseValue(e, -0.5f), 0, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1.5f), 1, 1e-6f) << static_cast<int>(e);
    }
}

// An out curve is its in curve turned half a turn; an in-out curve is symmetric about its middle.
TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    // Each row holds in, out, in-out, and the loop below relies on that order through its indices.
    const Ease triples[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& e : triples) {
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // For the quadratic row at 0.3, the out curve gives 0.51 and the in curve at 0.7 gives
            // 0.49, which add up to 1.
            EXPECT_NEAR(EaseValue(e[1], t), 1 - EaseValue(e[0], 1 - t), 1e-5f)
                << static_cast<int>(e[1]) << " " << t;
            EXPECT_NEAR(EaseValue(e[2], 1 - t), 1 - EaseValue(e[2], t), 1e-5f)
                << static_cast<int>(e[2]) << " " << t;
        }
    }
}
