#pragma once
// The level test fixture: each test runs in its own opened level world (see LevelWorld.h).
#include <gtest/gtest.h>

#include "tests/support/LevelWorld.h"

namespace testsupport {

class LevelBench : public ::testing::Test, public LevelWorld {
public:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

}  // namespace testsupport
