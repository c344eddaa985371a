#pragma once
// One frame's draw items, sorted before drawing. Any engine module can add items: register a source
// with Renderer::AddSource and, when it is called, Submit items with a DrawKey:
//
//   Renderer::AddSource([](DrawList& list) {
//       DrawItem item;
//       item.key = {DrawQueue::World, SortingLayers::IndexOf("GamePlay"), orderInLayer};
//       AppendQuad(item, corners, colour);            // or PlaceholderArt::Append(item, sprite, ...)
//       list.Submit(std::move(item));
//   });
//
// Items sort by queue (the world, seen through cameras, first; screen-overlay canvases above it), then
// sorting layer index, then order in layer, then submission order, which a source keeps equal to its
// hierarchy order by submitting depth first. Positions are screen pixels, origin bottom-left, y up.
// A source that keeps its items between frames hands them over with Keep instead of copying them.
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class DrawQueue { World = 0, Overlay = 1 };

struct DrawKey {
    DrawQueue queue = DrawQueue::Overlay;
    int layer = 0;
    int order = 0;
    // Tie-break between items of the same queue, layer and order; DrawList::Submit fills it.
    std::uint64_t sequence = 0;
    auto operator<=>(const DrawKey&) const = default;
};

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // image coordinates, (0, 0) top-left to (1, 1) bottom-right; unused without a texture
    constexpr Vertex() = default;
    constexpr Vertex(Vec2 p, Color c, Vec2 t = {}) : position(p), color(c), uv(t) {}
};

// One run of text in one font, size and colour; positions are in the text's layout space: origin at
// the top-left of the text box, x right, y down, in the text's own pixels (before any scaling).
struct TextRun {
    std::string text;
    std::string font;
    int size = 14;
    Color color;
    Vec2 position;  // top-left of the run
    float width = 0;
    float height = 0;
};

// Text placed on screen by an affine map: screen = origin + xAxis * x + yAxis * y (layout space).
struct TextDraw {
    std::vector<TextRun> runs;
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, -1};
    std::optional<Color> colorOverride;  // shadows and outlines draw every run in one colour
    float alpha = 1;                     // multiplies every run's alpha
};

struct DrawItem {
    DrawKey key;
    std::optional<Rect> clip;      // screen rectangle the item is clipped to (masks, scroll views)
    std::vector<Vertex> vertices;  // solid triangles, three indices each
    std::vector<int> indices;
    // A sprite name whose image the triangles sample through their uv, tinted by their colour (see
    // SpriteImages); empty draws them in plain colour.
    std::string texture;
    std::optional<TextDraw> text;  // when set, the item draws text after its triangles
};

// The items of a list in drawing order (after Sort), as a random-access range of items.
class DrawItems {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = DrawItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const DrawItem*;
        using reference = const DrawItem&;
        iterator() = default;
        explicit iterator(const DrawItem* const* at) : at_(at) {}
        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        reference operator[](difference_type n) const { return *at_[n]; }
        iterator& operator++() { return ++at_, *this; }
        iterator operator++(int) {
            iterator old = *this;
            ++at_;
            return old;
        }
        iterator& operator--() { return --at_, *this; }
        iterator operator--(int) {
            iterator old = *this;
            --at_;
            return old;
        }
        iterator& operator+=(difference_type n) { return at_ += n, *this; }
        iterator& operator-=(difference_type n) { return at_ -= n, *this; }
        friend iterator operator+(iterator i, difference_type n) { return i += n; }
        friend iterator operator+(difference_type n, iterator i) { return i += n; }
        friend iterator operator-(iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(iterator a, iterator b) { return a.at_ - b.at_; }
        friend auto operator<=>(iterator a, iterator b) = default;

    private:
        const DrawItem* const* at_ = nullptr;
    };
    using const_iterator = iterator;
    using value_type = DrawItem;
    using size_type = std::size_t;

    DrawItems(const DrawItem* const* begin, std::size_t size) : begin_(begin), size_(size) {}
    iterator begin() const { return iterator(begin_); }
    iterator end() const { return iterator(begin_ + size_); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const DrawItem& operator[](std::size_t i) const { return *begin_[i]; }
    const DrawItem& front() const { return *begin_[0]; }
    const DrawItem& back() const { return *begin_[size_ - 1]; }
    // A copy that outlives the list.
    operator std::vector<DrawItem>() const { return {begin(), end()}; }

private:
    const DrawItem* const* begin_;
    std::size_t size_;
};

class DrawList {
public:
    DrawList() = default;
    // A copy owns every item, kept ones included, so it stays valid after later frames.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    // Adds an item, stamping its submission sequence.
    void Submit(DrawItem item);
    // Adds an empty item with this key (its sequence stamped) and returns it to be filled. Its storage
    // may be an earlier frame's, kept by Clear, so filling it seldom allocates. The reference holds
    // until the list is cleared.
    DrawItem& Add(const DrawKey& key);
    // Draws the caller's item as it stands, key and clip included, without copying it: a source that
    // keeps its geometry between frames hands it over for nothing. The item must stay alive and
    // unchanged until the list is next cleared.
    void Keep(const DrawItem& item) { Push(&item, true, item.key); }
    // The same, for a source that has the item's key at hand: the list sorts by `key` without reading
    // the item, so an item nothing else touches this frame stays out of the cache. `key` must equal
    // the item's own (sequence aside); debug builds assert it. Inline: sources keep many items a frame.
    void Keep(const DrawItem& item, const DrawKey& key) {
        assert(key.queue == item.key.queue && key.layer == item.key.layer && key.order == item.key.order &&
               "a kept item is handed with its own key");
        Push(&item, true, key);
    }
    // Orders the items for drawing (stable: equal keys keep submission order).
    void Sort();
    DrawItems items() const { return {items_.data(), items_.size()}; }
    // Empties the list; the storage of its own items is kept for the next Add.
    void Clear();
    bool Empty() const { return items_.empty(); }
    // Copies the kept items the list points at into its own storage.
    void OwnAll();

private:
    // Queue, then layer and order (signed, biased to sort as unsigned), then position in the list, then
    // in the lowest bit whether the item is the caller's: positions are unique, so that bit never
    // decides an order.
    struct PackedKey {
        std::uint64_t high, low;
        auto operator<=>(const PackedKey&) const = default;
    };
    static PackedKey Pack(const DrawKey& key, std::size_t position, bool kept) {
        const std::uint32_t layer = static_cast<std::uint32_t>(key.layer) ^ 0x80000000u;
        const std::uint32_t order = static_cast<std::uint32_t>(key.order) ^ 0x80000000u;
        return {static_cast<std::uint64_t>(key.queue) << 32 | layer,
                static_cast<std::uint64_t>(order) << 32 | static_cast<std::uint64_t>(position) << 1 |
                    (kept ? 1u : 0u)};
    }
    static bool Kept(const PackedKey& key) { return (key.low & 1) != 0; }
    DrawItem& NextOwned();
    void Push(const DrawItem* item, bool kept, const DrawKey& key) {
        if (keysBehind_) SettleKeys();
        keys_.push_back(Pack(key, items_.size(), kept));
        items_.push_back(item);
    }
    // Puts keys_ in the order of items_ after a sort that reused the last order and moved only items.
    void SettleKeys();
    static void Reorder(const std::vector<PackedKey>& keys, const std::vector<std::uint32_t>& order,
                        std::vector<PackedKey>& out);

    // Items the list owns; a deque, so adding never moves the ones already handed out.
    std::deque<DrawItem> owned_;
    std::size_t ownedUsed_ = 0;
    std::vector<const DrawItem*> items_;
    // Per item of items_, its key packed when it arrived, so sorting reads no item.
    std::vector<PackedKey> keys_;
    // The last sort's keys (in the order they arrived) and the order they sorted into: an unchanged
    // frame reuses it.
    std::vector<PackedKey> lastKeys_;
    std::vector<std::uint32_t> lastOrder_;
    std::vector<const DrawItem*> sorted_;
    std::vector<PackedKey> sortedKeys_;
    // keys_ still in arrival order while items_ is in lastOrder_'s: most frames are cleared before
    // anything reads the keys again, so they are put in order only when needed.
    bool keysBehind_ = false;
};

// Geometry helpers for sources.
// corners: bottom-left, top-left, top-right, bottom-right (the order world corners come in).
void AppendQuad(DrawItem& item, const Vec2 corners[4], Color color);
void AppendQuad(DrawItem& item, const Vec2 corners[4], const Color colors[4]);
void AppendPolygon(DrawItem& item, const std::vector<Vec2>& convex, Color color);  // triangle fan
// A quad showing the part [uvMin, uvMax] of the item's texture (uv y down, as images are stored).
void AppendImageQuad(DrawItem& item, const Vec2 corners[4], Color color, Vec2 uvMin = {0, 0},
                     Vec2 uvMax = {1, 1});

}  // namespace engine
