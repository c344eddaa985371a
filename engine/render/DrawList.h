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
#include <compare>
#include <cstddef>
#include <cstdint>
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
    Vec2 uv;   // image coordinates, (0, 0) top-left to (1, 1) bottom-right; unused without a texture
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
    Vec2 position;   // top-left of the run
    float width = 0;
    float height = 0;
};

// Text placed on screen by an affine map: screen = origin + xAxis * x + yAxis * y (layout space).
struct TextDraw {
    std::vector<TextRun> runs;
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, -1};
    std::optional<Color> colorOverride;   // shadows and outlines draw every run in one colour
    float alpha = 1;                      // multiplies every run's alpha
};

struct DrawItem {
    DrawKey key;
    std::optional<Rect> clip;       // screen rectangle the item is clipped to (masks, scroll views)
    std::vector<Vertex> vertices;   // solid triangles, three indices each
    std::vector<int> indices;
    // A sprite name whose image the triangles sample through their uv, tinted by their colour (see
    // SpriteImages); empty draws them in plain colour.
    std::string texture;
    std::optional<TextDraw> text;   // when set, the item draws text after its triangles
};

class DrawList {
public:
    // Adds an item, stamping its submission sequence.
    void Submit(DrawItem item);
    // Adds an empty item with this key (its sequence stamped) and returns it to be filled. Its storage
    // may be an earlier frame's, kept by Clear, so filling it seldom allocates. The reference holds
    // until the next Submit or Add.
    DrawItem& Add(const DrawKey& key);
    // Orders the items for drawing (stable: equal keys keep submission order).
    void Sort();
    const std::vector<DrawItem>& items() const { return items_; }
    // Empties the list; the items' storage is kept for the next Add.
    void Clear();
    bool Empty() const { return items_.empty(); }

private:
    std::vector<DrawItem> items_;
    // Storage of cleared items; [0, spareUsed_) is taken.
    std::vector<DrawItem> spare_;
    std::size_t spareUsed_ = 0;
    std::vector<DrawItem> sorted_;
    std::vector<std::pair<DrawKey, std::uint32_t>> order_;
    std::uint64_t next_ = 0;
};

// Geometry helpers for sources.
// corners: bottom-left, top-left, top-right, bottom-right (the order world corners come in).
void AppendQuad(DrawItem& item, const Vec2 corners[4], Color color);
void AppendQuad(DrawItem& item, const Vec2 corners[4], const Color colors[4]);
void AppendPolygon(DrawItem& item, const std::vector<Vec2>& convex, Color color);   // triangle fan
// A quad showing the part [uvMin, uvMax] of the item's texture (uv y down, as images are stored).
void AppendImageQuad(DrawItem& item, const Vec2 corners[4], Color color, Vec2 uvMin = {0, 0},
                     Vec2 uvMax = {1, 1});

}  // namespace engine
