/*
 * Checks the engine's rectangle and vector helpers against small hand-worked values, and walks a
 * point to a target in fixed steps to show that it lands exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

TEST(Math, RectContainsItsEdges) {
    engine::Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({10.5f, 2}));
}

TEST(Math, VectorHelpers) {
    using engine::Vec2, engine::Vec3;
    EXPECT_FLOAT_EQ(engine::Distance(Vec2{1, 1}, Vec2{4, 5}), 5);
    EXPECT_FLOAT_EQ(engine::Dot(Vec3{1, 2, 3}, Vec3{4, -5, 6}), 12);
    EXPECT_EQ(engine::Normalized(Vec2{0, -3}), (Vec2{0, -1}));
    EXPECT_EQ(engine::Normalized(Vec3{}), (Vec3{})) << "a zero vector has no direction and stays zero";
    EXPECT_EQ(engine::Lerp(Vec2{0, 10}, Vec2{4, 20}, 0.25f), (Vec2{1, 12.5f}));
}

TEST(Math, MoveTowardsStepsAndLandsExactlyOnTheTarget) {
    using engine::Vec3;
    // A target whose coordinates a sum of steps would miss by a rounding error.
    const Vec3 target{0.1f, 0.7f, 0};
    Vec3 p{-3.3f, 2.9f, 0};
    int steps = 0;
    // The cap ends the loop if the point never equals the target, so a miss fails below instead of
    // hanging.
    while (p != target && steps < 1000) {
        const Vec3 next = engine::MoveTowards(p, target, 0.07f);
        EXPECT_LE(engine::Distance(p, next), 0.07f + 1e-5f);
        p = next;
        ++steps;
    }
    EXPECT_EQ(p, target);
    // The distance is sqrt(3.4^2 + 2.2^2), about 4.05, and 4.05 / 0.07 is about 57.9: 57 full
    // steps and a shorter last one.
    EXPECT_EQ(steps, 58) << "ceil(distance / step): no extra crawl at the end";
    EXPECT_EQ(engine::MoveTowards(target, target, 0.5f), target);
    EXPECT_EQ(engine::MoveTowards(Vec3{}, Vec3{2, 0, 0}, 5), (Vec3{2, 0, 0}))
        << "a long step stops on the target";
}
