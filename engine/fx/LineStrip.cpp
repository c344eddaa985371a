/*
 * Turns a polyline into a triangle band: two vertices per point, one on each side, and two
 * triangles per segment. Width and colour are asked for at each point by its share of the total
 * length, from 0 to 1.
 */
#include "engine/fx/LineStrip.h"

#include <cmath>

namespace engine {

namespace {
// Unit vector at a right angle to d: (3, 4) gives (-0.8, 0.6). A zero-length d has no direction
// and gets (0, 1), which avoids dividing by zero.
Vec2 Normal(Vec2 d) {
    const float len = d.Length();
    return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
}
}  // namespace

void LineStrip::Append(DrawItem& item, const std::vector<Vec2>& points,
                       const std::function<float(float)>& width, const std::function<Color(float)>& color) {
    if (points.size() < 2) return;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + (points[i] - points[i - 1]).Length());
    const float total = along.back();
    // Taken before any vertex is added, so the indices stay correct when the item already holds
    // other geometry.
    const int base = static_cast<int>(item.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Joints take the average of the two segment normals, so the band has no gaps.
        Vec2 n = i == 0                   ? Normal(points[1] - points[0])
                 : i + 1 == points.size() ? Normal(points[i] - points[i - 1])
                                          : Normal(points[i + 1] - points[i - 1]);
        // Points (0,0), (3,0), (3,1) lie at lengths 0, 3, 4, so t is 0, 0.75, 1. If all points
        // coincide, t is spread by index instead.
        const float t =
            total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const float half = width(t) / 2;
        const Color c = color(t);
        item.vertices.push_back({points[i] + n * half, c});
        item.vertices.push_back({points[i] - n * half, c});
    }
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const int a = base + 2 * i;
        // Vertices a and a + 1 are the two sides of point i, a + 2 and a + 3 those of the next;
        // both triangles wind the same way.
        item.indices.insert(item.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

}  // namespace engine
