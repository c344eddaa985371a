#pragma once
// Splits a simple polygon outline (either winding) into convex pieces Box2D accepts: at most 8 points
// each, counter-clockwise. Stateless.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline);

}  // namespace engine
