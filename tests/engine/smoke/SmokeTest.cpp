/*
 * Checks that adding two engine vectors works component by component.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

TEST(Smoke, VectorsAdd) { EXPECT_EQ(engine::Vec2(1, 2) + engine::Vec2(3, 4), engine::Vec2(4, 6)); }
