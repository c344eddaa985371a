#pragma once
// What one test leaves for the next, cleared in one place: the world (its reset hook also drops input,
// the pointer's hovered and pressed colliders, physics, tweens and the UI's event state) and the
// game's four state records.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/GameSetting.h"

namespace testsupport {

inline void ClearRecords() {
    game::GameSetting::remote_ = {};
    game::GameSetting::session_ = {};
    game::GameSetting::level_ = {};
    game::GameSetting::run_ = {};
}

inline void ClearState() {
    engine::World::Reset();
    ClearRecords();
}

// The base of fixtures that build a level scene: every test starts and ends on a cleared state.
class FreshStateTest : public ::testing::Test {
protected:
    void SetUp() override { ClearState(); }
    void TearDown() override { ClearState(); }
};

}  // namespace testsupport
