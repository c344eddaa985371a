/*
 * Gathers a frame's items as pointers, some into the list's own deque and some to a caller's item,
 * with a packed integer key beside each, and sorts the pointers by those keys. Sort leaves the
 * keys in arrival order and marks that in keysBehind_; code that needs keys and items in step
 * settles them first. Clear keeps the storage and the last sort's result, so a frame with equal
 * keys reuses the order. The Append functions add triangles to one item.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

DrawList::DrawList(const DrawList& other) { *this = other; }

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    owned_.clear();
    items_.clear();
    // lastKeys_ and lastOrder_ go together: matching keys beside an empty order would be read by
    // Sort as already sorted.
    lastKeys_.clear();
    lastOrder_.clear();
    keysBehind_ = false;
    for (const DrawItem* item : other.items_) {
        owned_.push_back(*item);
        items_.push_back(&owned_.back());
    }
    ownedUsed_ = owned_.size();
    // After a sort the other list's keys still lag behind its items, which were copied above in
    // sorted order.
    if (other.keysBehind_)
        Reorder(other.keys_, other.lastOrder_, keys_);
    else
        keys_ = other.keys_;
    for (PackedKey& k : keys_) k.low &= ~std::uint64_t{1};  // every item is the copy's own
    return *this;
}

// May return an item still holding an earlier frame's contents, so callers overwrite or clear it.
DrawItem& DrawList::NextOwned() {
    if (ownedUsed_ == owned_.size()) owned_.emplace_back();
    return owned_[ownedUsed_++];
}

void DrawList::Submit(DrawItem item) {
    item.key.sequence = items_.size();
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
    item.key.sequence = items_.size();
    Push(&item, false, key);
    return item;
}

void DrawList::Clear() {
    ownedUsed_ = 0;
    items_.clear();
    keys_.clear();
    keysBehind_ = false;
}

void DrawList::OwnAll() {
    if (keysBehind_) SettleKeys();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!Kept(keys_[i])) continue;
        DrawItem& owned = NextOwned();
        owned = *items_[i];
        items_[i] = &owned;
        keys_[i].low &= ~std::uint64_t{1};
    }
}

// Renumbered to the new positions, so items added after a sort still tie after the sorted ones.
void DrawList::Reorder(const std::vector<PackedKey>& keys, const std::vector<std::uint32_t>& order,
                       std::vector<PackedKey>& out) {
    out.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PackedKey& k = keys[order[i]];
        // Keeps the order in the upper 32 bits and the kept flag in bit 0, and writes the new
        // position between them: position 5 of a kept item gives lower bits 11.
        out[i] = {k.high,
                  (k.low & ~std::uint64_t{0xffffffffu}) | static_cast<std::uint64_t>(i) << 1 | (k.low & 1)};
    }
}

void DrawList::SettleKeys() {
    Reorder(keys_, lastOrder_, sortedKeys_);
    keys_.swap(sortedKeys_);
    keysBehind_ = false;
}

void DrawList::Sort() {
    // Nothing came in since the last sort (an item coming in settles the keys first).
    if (keysBehind_) return;
    const std::size_t n = items_.size();
    // Keys are plain integers without padding: compared as bytes.
    if (n != lastKeys_.size() ||
        (n != 0 && std::memcmp(keys_.data(), lastKeys_.data(), n * sizeof(PackedKey)) != 0)) {
        lastKeys_ = keys_;
        lastOrder_.clear();
        if (!std::is_sorted(keys_.begin(), keys_.end())) {
            sortedKeys_ = keys_;
            std::sort(sortedKeys_.begin(), sortedKeys_.end());
            // The shift brings the lowest bit of the order value to bit 31, which the mask drops;
            // lower bits 7 give position 3.
            for (const PackedKey& k : sortedKeys_)
                lastOrder_.push_back(static_cast<std::uint32_t>(k.low >> 1) & 0x7fffffffu);
        }
    }
    if (lastOrder_.empty()) return;  // already in order
    sorted_.resize(n);
    const DrawItem* const* from = items_.data();
    const DrawItem** to = sorted_.data();
    const std::uint32_t* order = lastOrder_.data();
    for (std::size_t i = 0; i < n; ++i) to[i] = from[order[i]];
    items_.swap(sorted_);
    keysBehind_ = true;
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
    // Corners start at the bottom left while uv y runs down, so the first corner takes uvMax.y.
    const Vec2 uv[4] = {{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
    for (int i = 0; i < 4; ++i) item.vertices.push_back({corners[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) item.indices.push_back(base + i);
}

void AppendPolygon(DrawItem& item, const std::vector<Vec2>& convex, Color color) {
    if (convex.size() < 3) return;
    const int base = static_cast<int>(item.vertices.size());
    for (const Vec2& p : convex) item.vertices.push_back({p, color});
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; this fan covers convex outlines
    // only.
    for (int i = 1; i + 1 < static_cast<int>(convex.size()); ++i) {
        item.indices.push_back(base);
        item.indices.push_back(base + i);
        item.indices.push_back(base + i + 1);
    }
}

}  // namespace engine
