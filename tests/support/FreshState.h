#pragma once
// What one test leaves for the next, cleared in one place: the world (its reset hook also drops input,
// the pointer's hovered and pressed colliders, physics, tweens and the UI's event state) and the
// static state of the level and the session.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/level/LevelState.h"

namespace testsupport {

inline void ClearState() {
    engine::World::Reset();
    game::LevelState::ResetSession();
}

// The base of fixtures that build a level scene: every test starts and ends on a cleared state.
class FreshStateTest : public ::testing::Test {
protected:
    void SetUp() override { ClearState(); }
    void TearDown() override { ClearState(); }
};

}  // namespace testsupport
