#pragma once
// The drawing puzzles' figures, one per row of "MiniGameDraw": point positions (world units, point id =
// index + 1) and the edges as pairs of point ids. Scene content kept as data so tests can check that
// every figure can be traced in one stroke.
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct DrawFigure {
    std::vector<engine::Vec2> points;
    std::vector<std::pair<int, int>> edges;
};

// The figure of puzzle `id` (1-based), or nullptr when there is none.
const DrawFigure* DrawFigureOf(int id);
int DrawFigureCount();

// Neighbours of every point id 1..20 (index 0 unused), each edge listed under both of its points.
std::vector<std::vector<int>> DrawAdjacency(const DrawFigure& figure);

// A stroke through every edge once, as point ids, or empty when the figure has none.
std::vector<int> DrawStroke(const DrawFigure& figure);

}  // namespace game
