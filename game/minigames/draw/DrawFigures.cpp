/*
 * Holds twelve line figures as points and edges and works out two things from them: which points
 * neighbour each other, and an order that draws every edge in one go. Small helpers generate rings
 * of points and cycles of edges for the regular shapes, and each shape passes through one scaling
 * step before it is stored. The table is built on first use and only read afterwards, so pointers
 * into it stay valid. Edges carry point ids, which start at 1, while the vectors are indexed from
 * 0.
 */
#include "game/minigames/draw/DrawFigures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {
namespace {

// Applied to both axes about the origin, so a figure grows without changing shape: a corner typed
// as (-2, 2) is stored as (-2.3, 2.3).
constexpr float kScale = 1.15f;

// Takes both lists by value so the points can be scaled in place and moved into the figure; edges
// hold ids and need no scaling.
DrawFigure Make(std::vector<engine::Vec2> points, std::vector<std::pair<int, int>> edges) {
    for (engine::Vec2& p : points) p = {p.x * kScale, p.y * kScale};
    return {std::move(points), std::move(edges)};
}

// Points run anticlockwise from the angle turn, in radians. Ring(5, 3, up) puts point 1 at (0, 3)
// and each further point 72 degrees on.
std::vector<engine::Vec2> Ring(int count, float radius, float turn) {
    std::vector<engine::Vec2> out;
    for (int i = 0; i < count; ++i) {
        const float a = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

// Joins each id to the one step places further on, wrapping within the block that starts at from.
// Cycle(1, 5, 2) gives 1-3, 2-4, 3-5, 4-1, 5-2.
std::vector<std::pair<int, int>> Cycle(int from, int count, int step = 1) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < count; ++i) out.push_back({from + i, from + (i + step) % count});
    return out;
}

template <class... Lists>
std::vector<std::pair<int, int>> Join(Lists... lists) {
    std::vector<std::pair<int, int>> out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

const std::vector<DrawFigure>& Figures() {
    // A row's place in this list is its puzzle id, so inserting or moving a row renumbers the
    // puzzles after it.
    static const std::vector<DrawFigure> figures = [] {
        const float up = 1.5707963f;
        std::vector<DrawFigure> f;
        // Square with a diagonal.
        f.push_back(Make({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}}));
        // House with crossed walls.
        f.push_back(Make({{-2, -2.4f}, {2, -2.4f}, {2, 0.8f}, {-2, 0.8f}, {0, 3}},
                         {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 5}, {5, 4}, {1, 3}, {2, 4}}));
        // Five-pointed star.
        f.push_back(Make(Ring(5, 3, up), Cycle(1, 5, 2)));
        // Bow tie.
        f.push_back(Make({{-3.2f, -2}, {-3.2f, 2}, {0, 0}, {3.2f, 2}, {3.2f, -2}},
                         {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}}));
        // Arrow.
        f.push_back(Make({{-3.4f, 0}, {0.8f, 0}, {0.8f, 2.4f}, {3.4f, 0}, {0.8f, -2.4f}},
                         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}}));
        // Kite with a tail.
        f.push_back(Make({{0, 3}, {-2.2f, 0.6f}, {0, -0.8f}, {2.2f, 0.6f}, {0, -3}},
                         {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {3, 5}}));
        // Two squares side by side.
        f.push_back(Make({{-3, -1.6f}, {0, -1.6f}, {3, -1.6f}, {-3, 1.6f}, {0, 1.6f}, {3, 1.6f}},
                         {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}}));
        // Hexagon with two spokes.
        {
            std::vector<engine::Vec2> p = Ring(6, 3, 0);
            // Becomes point 7, so edges 1-7 and 7-4 form one straight line across. Points 1 and 4
            // then have three edges each, and a single stroke has to start at one and end at the
            // other.
            p.push_back({0, 0});
            f.push_back(Make(p, Join(Cycle(1, 6), std::vector<std::pair<int, int>>{{1, 7}, {7, 4}})));
        }
        // Triangle split in four.
        f.push_back(Make({{0, 3}, {-3.4f, -2.6f}, {3.4f, -2.6f}, {-1.7f, 0.2f}, {1.7f, 0.2f}, {0, -2.6f}},
                         {{1, 4}, {4, 2}, {2, 6}, {6, 3}, {3, 5}, {5, 1}, {4, 5}, {5, 6}, {6, 4}}));
        // Hexagon with a triangle inside.
        f.push_back(Make(Ring(6, 3, up),
                         Join(Cycle(1, 6), std::vector<std::pair<int, int>>{{1, 3}, {3, 5}, {5, 1}})));
        // Pentagon with its star.
        f.push_back(Make(Ring(5, 3, up), Join(Cycle(1, 5), Cycle(1, 5, 2))));
        // Octagon with a square on every other corner.
        f.push_back(Make(Ring(8, 3.1f, up), Join(Cycle(1, 8), std::vector<std::pair<int, int>>{
                                                                  {1, 3}, {3, 5}, {5, 7}, {7, 1}})));
        return f;
    }();
    return figures;
}

}  // namespace

const DrawFigure* DrawFigureOf(int id) {
    const auto& all = Figures();
    return id >= 1 && id <= static_cast<int>(all.size()) ? &all[id - 1] : nullptr;
}

int DrawFigureCount() { return static_cast<int>(Figures().size()); }

// Has 21 lists so that an id indexes its own list directly. Neighbours keep edge order: in the
// square with a diagonal, list 1 reads 2, 4, 3.
std::vector<std::vector<int>> DrawAdjacency(const DrawFigure& figure) {
    std::vector<std::vector<int>> out(21);
    for (auto [a, b] : figure.edges) {
        if (a >= 1 && a <= 20) out[a].push_back(b);
        if (b >= 1 && b <= 20) out[b].push_back(a);
    }
    return out;
}

std::vector<int> DrawStroke(const DrawFigure& figure) {
    const int n = static_cast<int>(figure.points.size());
    if (figure.edges.empty() || n == 0) return {};
    // Depth-first search over edge orders; the figures are small.
    std::vector<bool> used(figure.edges.size(), false);
    std::vector<int> path;
    // Extends the path from point at by any unused edge and backs out of dead ends. The square
    // with a diagonal succeeds at the first try with 1, 2, 3, 4, 1, 3.
    std::function<bool(int)> walk = [&](int at) {
        path.push_back(at);
        // A full stroke has one point more than there are edges. Returning before the pop keeps
        // the finished path.
        if (path.size() == figure.edges.size() + 1) return true;
        for (size_t e = 0; e < figure.edges.size(); ++e) {
            if (used[e]) continue;
            auto [a, b] = figure.edges[e];
            if (a != at && b != at) continue;
            used[e] = true;
            if (walk(a == at ? b : a)) return true;
            used[e] = false;
        }
        path.pop_back();
        return false;
    };
    // Every start is tried because some figures work only from certain points. A failed walk has
    // undone its marks and pops, so the next start begins with an empty path.
    for (int start = 1; start <= n; ++start)
        if (walk(start)) return path;
    return {};
}

}  // namespace game
