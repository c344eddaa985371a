#pragma once
// A headless world for tween tests: clean time, objects and tweens before and after each test; time moves
// only by Step, in binary-exact steps so sums land on durations exactly.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

class TweenWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::Clear();
        engine::World::Reset();
    }
    void TearDown() override {
        engine::Tweens::Clear();
        engine::World::Reset();
    }
    static void Steps(int count, float delta = 0.125f) {
        for (int i = 0; i < count; ++i) engine::World::Step(delta);
    }
};
