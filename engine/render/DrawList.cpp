#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Submit(DrawItem item) {
    item.key.sequence = next_++;
    items_.push_back(std::move(item));
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

void AppendQuad(DrawItem& item, const Vec2 corners[4], Color color) {
    const Color colors[4] = {color, color, color, color};
    AppendQuad(item, corners, colors);
}

void AppendQuad(DrawItem& item, const Vec2 corners[4], const Color colors[4]) {
    const int base = static_cast<int>(item.vertices.size());
    for (int i = 0; i < 4; ++i) item.vertices.push_back({corners[i], colors[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) item.indices.push_back(base + i);
}

void AppendImageQuad(DrawItem& item, const Vec2 corners[4], Color color, Vec2 uvMin, Vec2 uvMax) {
    const int base = static_cast<int>(item.vertices.size());
    const Vec2 uv[4] = {{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
    for (int i = 0; i < 4; ++i) item.vertices.push_back({corners[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) item.indices.push_back(base + i);
}

void AppendPolygon(DrawItem& item, const std::vector<Vec2>& convex, Color color) {
    if (convex.size() < 3) return;
    const int base = static_cast<int>(item.vertices.size());
    for (const Vec2& p : convex) item.vertices.push_back({p, color});
    for (int i = 1; i + 1 < static_cast<int>(convex.size()); ++i) {
        item.indices.push_back(base);
        item.indices.push_back(base + i);
        item.indices.push_back(base + i + 1);
    }
}

}  // namespace engine
