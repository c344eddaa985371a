#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>

namespace engine {

DrawList::DrawList(const DrawList& other) { *this = other; }

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    owned_.clear();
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
    keys_ = other.keys_;
    next_ = other.next_;
    return *this;
}

// Queue, then layer and order (signed, biased to sort as unsigned), then position in the list.
DrawList::PackedKey DrawList::Pack(const DrawKey& key, std::size_t position) {
    return {static_cast<std::uint64_t>(key.queue) << 32 | (static_cast<std::uint32_t>(key.layer) ^ 0x80000000u),
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.order) ^ 0x80000000u) << 32 | position};
}

DrawItem& DrawList::NextOwned() {
    if (ownedUsed_ == owned_.size()) owned_.emplace_back();
    return owned_[ownedUsed_++];
}

void DrawList::Push(const DrawItem* item, bool kept, const DrawKey& key) {
    keys_.push_back(Pack(key, items_.size()));
    items_.push_back(item);
    kept_.push_back(kept);
}

void DrawList::Submit(DrawItem item) {
    item.key.sequence = next_++;
    DrawItem& owned = NextOwned();
    owned = std::move(item);
    Push(&owned, false, owned.key);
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
    Push(&item, false, key);
    return item;
}

void DrawList::Keep(const DrawItem& item) {
    Push(&item, true, item.key);
    ++next_;
}

void DrawList::Keep(const DrawItem& item, const DrawKey& key) {
    assert(key.queue == item.key.queue && key.layer == item.key.layer && key.order == item.key.order &&
           "a kept item is handed with its own key");
    Push(&item, true, key);
    ++next_;
}

void DrawList::Clear() {
    ownedUsed_ = 0;
    items_.clear();
    kept_.clear();
    keys_.clear();
    next_ = 0;
}

void DrawList::OwnAll() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!kept_[i]) continue;
        DrawItem& owned = NextOwned();
        owned = *items_[i];
        items_[i] = &owned;
        kept_[i] = false;
    }
}

void DrawList::Sort() {
    const std::size_t n = items_.size();
    if (keys_ != lastKeys_) {
        lastKeys_ = keys_;
        lastOrder_.clear();
        if (!std::is_sorted(keys_.begin(), keys_.end())) {
            sortedKeys_ = keys_;
            std::sort(sortedKeys_.begin(), sortedKeys_.end());
            for (const PackedKey& k : sortedKeys_) lastOrder_.push_back(static_cast<std::uint32_t>(k.low));
        }
    }
    if (lastOrder_.empty()) return;   // already in order
    sorted_.resize(n);
    sortedKept_.resize(n);
    sortedKeys_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t from = lastOrder_[i];
        sorted_[i] = items_[from];
        sortedKept_[i] = kept_[from];
        // Renumbered to the new positions, so items added after this sort still tie after these.
        sortedKeys_[i] = {keys_[from].high, (keys_[from].low & ~std::uint64_t{0xffffffffu}) | i};
    }
    items_.swap(sorted_);
    kept_.swap(sortedKept_);
    keys_.swap(sortedKeys_);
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
