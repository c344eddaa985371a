/*
 * Checks the generator behind Random's static calls: a seed replays its sequence, integer ranges
 * stop below their upper end, float ranges stay within both ends, and disc points spread by area.
 * The generator is shared state, so each test seeds it before drawing, and the statistical checks
 * therefore give the same result on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/io/Random.h"

namespace engine {
namespace {

// Mixes integer, float and disc draws, 80 floats in all, so a kind of draw that ignored the seed
// would break the comparison.
std::vector<float> Draws(std::uint32_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
        Vec2 p = Random::InsideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    EXPECT_EQ(Draws(1234), Draws(1234));
    EXPECT_NE(Draws(1234), Draws(1235));
}

TEST(Random, IntRangeCoversEveryValueAndExcludesTheMax) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // Seven values, -3 to 3: a value left out would lower the count, and 4 would already have
    // failed above.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, IntRangeEdges) {
    Random::Seed(7);
    struct Case {
        int min, max, expected;
    };
    const Case fixed[] = {{5, 6, 5}, {5, 5, 5}, {9, 2, 9}};  // empty ranges give min
    for (const auto& c : fixed)
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(Random::Range(c.min, c.max), c.expected) << c.min << ".." << c.max;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(INT_MIN, INT_MAX);  // the widest span must not overflow
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    Random::Seed(99);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Both ends must be approached, not just respected: a generator stuck near the middle would
    // pass the bounds above.
    EXPECT_LT(lo, 0.26f);
    EXPECT_GT(hi, 0.74f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, PointsFillTheUnitDiscEvenly) {
    Random::Seed(3);
    constexpr int kCount = 20000;
    int inner = 0;  // inside radius 1/sqrt(2), which holds half the area
    for (int i = 0; i < kCount; ++i) {
        Vec2 p = Random::InsideUnitCircle();
        float r2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(r2, 1.0f + 1e-6f);
        // Drawing the radius itself evenly would put about 71% of the points here instead of half.
        inner += r2 < 0.5f ? 1 : 0;
    }
    EXPECT_NEAR(inner / static_cast<double>(kCount), 0.5, 0.02);
}

}  // namespace
}  // namespace engine
