#include <gtest/gtest.h>

#include "engine/core/Math.h"

TEST(Math, RectContainsItsEdges) {
    engine::Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({10.5f, 2}));
}
