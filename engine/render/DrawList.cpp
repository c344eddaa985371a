#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawList::DrawList(const DrawList& other) { *this = other; }

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    owned_.clear();
    ownedUsed_ = 0;
    items_.clear();
    kept_.clear();
    lastKeys_.clear();
    lastOrder_.clear();
    for (const DrawItem* item : other.items_) {
        owned_.push_back(*item);
        items_.push_back(&owned_.back());
        kept_.push_back(false);
    }
    ownedUsed_ = owned_.size();
    next_ = other.next_;
    return *this;
}

DrawItem& DrawList::NextOwned() {
    if (ownedUsed_ == owned_.size()) owned_.emplace_back();
    DrawItem& item = owned_[ownedUsed_++];
    items_.push_back(&item);
    kept_.push_back(false);
    return item;
}

void DrawList::Submit(DrawItem item) {
    item.key.sequence = next_++;
    NextOwned() = std::move(item);
}

DrawItem& DrawList::Add(const DrawKey& key) {
    DrawItem& item = NextOwned();
    item.clip.reset();
    item.vertices.clear();
    item.indices.clear();
    item.texture.clear();
    item.text.reset();
    item.key = key;
    item.key.sequence = next_++;
    return item;
}

void DrawList::Keep(const DrawItem& item) {
    items_.push_back(&item);
    kept_.push_back(true);
    ++next_;
}

void DrawList::Clear() {
    ownedUsed_ = 0;
    items_.clear();
    kept_.clear();
    next_ = 0;
}

void DrawList::OwnAll() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!kept_[i]) continue;
        DrawItem copy = *items_[i];
        NextOwned() = std::move(copy);
        // NextOwned appended a slot: move it into place.
        items_[i] = items_.back();
        items_.pop_back();
        kept_.pop_back();
        kept_[i] = false;
    }
}

void DrawList::Sort() {
    // Queue, then layer and order (signed, biased to sort as unsigned), then submission position.
    const std::size_t n = items_.size();
    keys_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawKey& k = items_[i]->key;
        keys_[i].high = static_cast<std::uint64_t>(k.queue) << 32 | (static_cast<std::uint32_t>(k.layer) ^ 0x80000000u);
        keys_[i].low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.order) ^ 0x80000000u) << 32 | i;
    }
    if (keys_ != lastKeys_) {
        lastKeys_ = keys_;
        lastOrder_.clear();
        if (!std::is_sorted(keys_.begin(), keys_.end())) {
            std::sort(keys_.begin(), keys_.end());
            for (const PackedKey& k : keys_) lastOrder_.push_back(static_cast<std::uint32_t>(k.low));
        }
    }
    if (lastOrder_.empty()) return;   // already in order
    sorted_.resize(n);
    sortedKept_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        sorted_[i] = items_[lastOrder_[i]];
        sortedKept_[i] = kept_[lastOrder_[i]];
    }
    items_.swap(sorted_);
    kept_.swap(sortedKept_);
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
