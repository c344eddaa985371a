/*
 * Covers tweens whose value doesn't simply run from a start to an end: paths through points,
 * punches and shakes. Most tests step the world in small frames and watch the transform on the
 * way, since the extremes in the middle matter as much as the final value. The even speed of a
 * path is checked on CatmullRomPath directly, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/PathNode.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;

TEST_F(TweenWorld, PathStartsWhereTheObjectIsAndPassesThroughEveryPoint) {
    GameObject* go = GameObject::Create("coin");
    go->transform().SetPosition({0, 0, 0});
    // The first point repeats the start, as callers building [start, bend, end] do.
    Tweens::Path(go, {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, 1).SetEase(Ease::Linear);
    float lastX = 0;
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.125 s make up the one-second path exactly, so the last pass lands on
        // the end point.
        engine::World::Step(0.125f);
        const Vec3 p = go->transform().position();
        EXPECT_GE(p.x, lastX) << "the curve doubled back at step " << i;
        lastX = p.x;
        // The fourth step reaches 0.5 s, where the path should be at its bend.
        if (i == 3) {
            EXPECT_NEAR(p.x, 10, 1e-3f);  // the middle of a symmetric path
            EXPECT_NEAR(p.y, 10, 1e-3f);
        }
    }
    EXPECT_NEAR(go->transform().position().x, 20, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-4f);
}

TEST(CatmullRomPath, MovesAtAnEvenSpeedAlongItsLength) {
    // Segments of 2 and 8 units: a per-segment parameter would cover both in the same time.
    CatmullRomPath path({{0, 0, 0}, {2, 0, 0}, {2, 8, 0}}, 10);
    // Starts far above any real distance so that the first pass replaces it.
    float shortest = 1e9f;
    float longest = 0;
    Vec3 previous = path.At(0);
    // Twenty equal slices of the parameter should each cover about a twentieth of the length. The
    // chord cutting the corner is a little shorter than the curve, hence the tolerance of 10
    // percent below.
    for (int k = 1; k <= 20; ++k) {
        const Vec3 p = path.At(static_cast<float>(k) / 20);
        shortest = std::min(shortest, (p - previous).Length());
        longest = std::max(longest, (p - previous).Length());
        previous = p;
    }
    EXPECT_LT(longest / shortest, 1.1f);
    EXPECT_NEAR(path.Length() / 20, (shortest + longest) / 2, 0.05f);
    EXPECT_EQ(path.At(1), (Vec3{2, 8, 0}));
}

TEST_F(TweenWorld, PunchScaleSwingsAndComesBackToItsStart) {
    struct Case {
        float elasticity;
        bool dipsBelowStart;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        GameObject* go = GameObject::Create("icon");
        Tweens::PunchScale(go, {0.5f, 0.5f, 0}, 1, 4, c.elasticity);
        float highest = 1;
        float lowest = 1;
        // 64 steps of 1/64 s add up to exactly 1 s in floating point, so the punch has finished
        // when the loop ends.
        for (int i = 0; i < 64; ++i) {
            engine::World::Step(1.f / 64);
            highest = std::max(highest, go->transform().localScale().x);
            lowest = std::min(lowest, go->transform().localScale().x);
        }
        EXPECT_GT(highest, 1.3f);
        // An elasticity of 1 swings past the start to the other side, while 0 only swings out and
        // back.
        EXPECT_EQ(lowest < 0.99f, c.dipsBelowStart);
        EXPECT_NEAR(go->transform().localScale().x, 1, 1e-6f);
        // The punch has no z part, so z is compared exactly.
        EXPECT_EQ(go->transform().localScale().z, 1);
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, ShakeRotationStaysWithinItsStrengthAndEndsAtTheStart) {
    GameObject* go = GameObject::Create("bell");
    // A start other than zero shows that the shake is applied around the current angle and returns
    // to it.
    go->transform().SetLocalEulerAngles({0, 0, 30});
    Tween t = Tweens::ShakeRotation(go, 1, {0, 0, 25}, 10, 120, true);
    float widest = 0;
    // 40 steps of 0.025 s cover the one-second shake.
    for (int i = 0; i < 40; ++i) {
        engine::World::Step(0.025f);
        const Vec3 e = go->transform().localEulerAngles();
        widest = std::max(widest, std::fabs(e.z - 30));
        EXPECT_EQ(e.x, 0);
        EXPECT_LE(std::fabs(e.z - 30), 25.001f);
    }
    // Without a lower bound, a shake that never moved would pass the checks in the loop.
    EXPECT_GT(widest, 5);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 30, 1e-4f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenWorld, ShakeScaleLoopsForeverBackAndForth) {
    GameObject* go = GameObject::Create("notice");
    Tween t = Tweens::ShakeScale(go, 0.5f, {0.2f, 0.2f, 0}).SetLoops(-1, LoopType::Yoyo);
    // Twenty legs of half a second.
    Steps(80);  // 10 s, an even number of legs
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-5f);
    // An endless tween never completes by itself, so it has to be killed before the target counts
    // as idle.
    t.Kill();
    EXPECT_FALSE(Tweens::IsTweening(go));
}
