// Points carried through a chain of placements and back, for chains short and deeper than any
// fixed-size walk would hold.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CoreTestKit.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace coretest;

namespace {

using TransformTest = CoreTest;

// A chain of `depth` objects, each one step of (1, 0) from its parent, turned `turn` degrees and
// scaled `scale` within it; returns the deepest.
GameObject* Chain(int depth, float turn, float scale) {
    GameObject* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        GameObject* g = GameObject::Create("link");
        if (parent) g->SetParent(parent);
        g->transform().SetLocalPosition({1, 0, 0});
        g->transform().SetLocalEulerAngles({0, 0, turn});
        g->transform().SetLocalScale({scale, scale, 1});
        parent = g;
    }
    return parent;
}

float Gap(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST_F(TransformTest, APointGoesThroughAChainAndBackOfEveryDepth) {
    struct Case {
        int depth;
        float turn, scale;
    };
    const Case cases[] = {{1, 0, 1},  {3, 30, 2},  {63, 0, 1},  {64, 0, 1},
                          {65, 0, 1}, {70, 90, 1}, {140, 45, 1}};
    for (const Case& k : cases) {
        const Transform& leaf = Chain(k.depth, k.turn, k.scale)->transform();
        const Vec3 local{0.25f, -0.5f, 0};
        const Vec3 world = leaf.TransformPoint(local);
        EXPECT_LT(Gap(leaf.InverseTransformPoint(world), local), 1e-3f) << k.depth;
        // The world point is the parent's image of the point's place in the leaf's parent.
        const Transform* parent = leaf.parent();
        if (parent) {
            const Vec3 inParent = leaf.localPosition() + Vec3{local.x * k.scale, local.y * k.scale, 0};
            if (k.turn == 0) {
                EXPECT_LT(Gap(parent->TransformPoint(inParent), world), 1e-3f) << k.depth;
            }
            EXPECT_LT(Gap(parent->InverseTransformPoint(leaf.position()), leaf.localPosition()), 1e-3f)
                << k.depth;
        }
        if (k.turn == 0 && k.scale == 1) {
            // Unturned unit steps: the leaf's origin lies `depth` steps along x.
            EXPECT_LT(Gap(leaf.position(), {static_cast<float>(k.depth), 0, 0}), 1e-3f) << k.depth;
            EXPECT_LT(Gap(leaf.InverseTransformPoint({0, 0, 0}), {-static_cast<float>(k.depth), 0, 0}), 1e-3f)
                << k.depth;
        }
        if (k.turn == 90 && k.depth % 4 == 2) {
            // A quarter turn per link, so the origins go (1, 0), (1, 1), (0, 1), (0, 0) and again: after
            // 4n + 2 links the leaf's origin is at (1, 1).
            EXPECT_LT(Gap(leaf.position(), {1, 1, 0}), 1e-2f) << k.depth;
        }
    }
}

TEST_F(TransformTest, AZeroScaleOnTheChainGivesZeroNotInfinity) {
    GameObject* parent = GameObject::Create("flat");
    parent->transform().SetLocalScale({0, 1, 1});
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    const Vec3 back = child->transform().InverseTransformPoint({5, 5, 0});
    EXPECT_EQ(back.x, 0.f);
    EXPECT_FLOAT_EQ(back.y, 5.f);
}

}  // namespace
