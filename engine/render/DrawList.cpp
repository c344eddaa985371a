#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Submit(DrawItem item) {
    item.key.sequence = next_++;
    items_.push_back(std::move(item));
    // The new item stands in for a kept one, so what is kept never outgrows a frame.
    if (spareUsed_ < spare_.size()) ++spareUsed_;
}

DrawItem& DrawList::Add(const DrawKey& key) {
    if (spareUsed_ < spare_.size()) {
        items_.push_back(std::move(spare_[spareUsed_++]));
        DrawItem& item = items_.back();
        item.clip.reset();
        item.vertices.clear();
        item.indices.clear();
        item.texture.clear();
        item.text.reset();
    } else {
        items_.emplace_back();
    }
    DrawItem& item = items_.back();
    item.key = key;
    item.key.sequence = next_++;
    return item;
}

void DrawList::Clear() {
    // This frame's items become the spares, followed by the spares it did not take.
    for (std::size_t i = spareUsed_; i < spare_.size(); ++i) items_.push_back(std::move(spare_[i]));
    spare_.clear();
    items_.swap(spare_);
    spareUsed_ = 0;
    next_ = 0;
}

void DrawList::Sort() {
    if (std::is_sorted(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; }))
        return;
    // Ties break on position, so sorting compact keys and moving each item once keeps the stable order.
    order_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) order_.emplace_back(items_[i].key, static_cast<std::uint32_t>(i));
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    sorted_.reserve(items_.size());
    for (const auto& entry : order_) sorted_.push_back(std::move(items_[entry.second]));
    items_.swap(sorted_);
    sorted_.clear();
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
