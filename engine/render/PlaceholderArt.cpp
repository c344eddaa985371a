/*
 * Draws a sprite as a flat coloured shape and, on request, a text label, both looked up by the
 * sprite's name in SpriteLooks. Shapes are laid out in a unit square and carried into the target
 * quad by QuadMap, so rotation and stretching need no code of their own. Sizes meant in pixels are
 * first divided by the quad's width or height. Append adds triangles to the caller's item, while
 * Label returns its text for the caller to place.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/SpriteLooks.h"

namespace engine {
namespace {

constexpr const char* kLabelFont = "Bold";

// A point of the unit square (u right, v up) inside the quad.
struct QuadMap {
    Vec2 origin, right, up;
    // Corners come bottom-left, top-left, top-right, bottom-right; c[2] is not read, so the quad
    // is taken as a parallelogram.
    explicit QuadMap(const Vec2 c[4]) : origin(c[0]), right(c[3] - c[0]), up(c[1] - c[0]) {}
    Vec2 operator()(float u, float v) const { return origin + right * u + up * v; }
    float width() const { return right.Length(); }
    float height() const { return up.Length(); }
};

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Darker(Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

// Outline of a shape in unit coordinates, inset by (du, dv) on each side, into `p`.
void Outline(SpriteShape shape, float du, float dv, float ru, float rv, std::vector<Vec2>& p) {
    p.clear();
    const float l = du, r = 1 - du, b = dv, t = 1 - dv;
    const float pi = std::numbers::pi_v<float>;
    switch (shape) {
        case SpriteShape::Circle:
            for (int i = 0; i < 32; ++i) {
                const float a = 2 * pi * i / 32;
                p.push_back({0.5f + (0.5f - du) * std::cos(a), 0.5f + (0.5f - dv) * std::sin(a)});
            }
            break;
        case SpriteShape::Diamond:
            p = {{0.5f, b}, {r, 0.5f}, {0.5f, t}, {l, 0.5f}};
            break;
        case SpriteShape::Triangle:
            p = {{l, b}, {r, 0.5f}, {l, t}};
            break;
        case SpriteShape::RoundedBox: {
            const Vec2 centres[4] = {{r - ru, b + rv}, {r - ru, t - rv}, {l + ru, t - rv}, {l + ru, b + rv}};
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i <= 5; ++i) {
                    // Each corner sweeps a quarter turn in 18-degree steps, starting at the bottom
                    // right: c = 0 runs from -90 to 0 degrees, c = 1 from 0 to 90.
                    const float a = -pi / 2 + (c + i / 5.f) * pi / 2;
                    p.push_back({centres[c].x + ru * std::cos(a), centres[c].y + rv * std::sin(a)});
                }
            break;
        }
        default:
            p = {{l, b}, {r, b}, {r, t}, {l, t}};
            break;
    }
}

// A star is not convex, so it fans out from its centre instead of going through AppendPolygon.
// Even points lie at radius 0.5 and odd ones at 0.2, the first pointing up.
void AppendStar(DrawItem& item, const QuadMap& map, Color color) {
    const float pi = std::numbers::pi_v<float>;
    Vec2 ring[10];
    for (int i = 0; i < 10; ++i) {
        const float a = pi / 2 + i * pi / 5, rad = i % 2 ? 0.2f : 0.5f;
        ring[i] = map(0.5f + rad * std::cos(a), 0.5f + rad * std::sin(a));
    }
    const int base = static_cast<int>(item.vertices.size());
    item.vertices.push_back({map(0.5f, 0.5f), color});
    for (const Vec2& q : ring) item.vertices.push_back({q, color});
    for (int i = 0; i < 10; ++i) {
        item.indices.push_back(base);
        item.indices.push_back(base + 1 + i);
        item.indices.push_back(base + 1 + (i + 1) % 10);
    }
}

void AppendFrame(DrawItem& item, const QuadMap& map, Color color, float bu, float bv) {
    // Each row is u and v of one corner, then of the opposite one. The side strips stop at the top
    // and bottom strips, since overlapping would blend a translucent colour twice.
    const float edges[4][4] = {
        {0, 0, 1, bv}, {0, 1 - bv, 1, 1}, {0, bv, bu, 1 - bv}, {1 - bu, bv, 1, 1 - bv}};
    for (const auto& e : edges) {
        const Vec2 c[4] = {map(e[0], e[1]), map(e[0], e[3]), map(e[2], e[3]), map(e[2], e[1])};
        AppendQuad(item, c, color);
    }
}

void AppendShape(DrawItem& item, const QuadMap& map, SpriteShape shape, float du, float dv, float ru,
                 float rv, Color color) {
    // Scratch kept between calls: moving placeholders are redrawn every frame.
    static thread_local std::vector<Vec2> unit, pts;
    Outline(shape, du, dv, ru, rv, unit);
    pts.clear();
    for (const Vec2& q : unit) pts.push_back(map(q.x, q.y));
    AppendPolygon(item, pts, color);
}

}  // namespace

void PlaceholderArt::Append(DrawItem& item, const Sprite& sprite, const Vec2 corners[4],
                            const SpriteDrawOptions& options) {
    const SpriteLook look = SpriteLooks::For(sprite.name);
    const Color color = Mul(look.color, options.tint);
    const QuadMap map(corners);
    // Kept above zero because the pixel sizes below are divided by them.
    const float w = std::max(map.width(), 1e-3f), h = std::max(map.height(), 1e-3f);
    switch (look.shape) {
        case SpriteShape::Star:
            AppendStar(item, map, color);
            return;
        case SpriteShape::Frame: {
            // A 100 by 50 quad gets a border of 4 pixels, so 0.04 of its width and 0.08 of its
            // height.
            const float border = std::max(2.f, std::min(w, h) * 0.08f);
            AppendFrame(item, map, color, border / w, border / h);
            return;
        }
        case SpriteShape::RoundedBox:
        case SpriteShape::Circle: {
            // A darker rim keeps neighbouring shapes of one colour apart.
            const float rim = std::min(3.f, std::min(w, h) * 0.1f);
            const float radius = std::min(w, h) * 0.2f;
            AppendShape(item, map, look.shape, 0, 0, radius / w, radius / h, Darker(color));
            // The inner corners lose the rim's width so the rim stays even around them: a 100 by
            // 50 box has rim 3, radius 10 and inner radius 7.
            const float ir = std::max(radius - rim, 0.f);
            AppendShape(item, map, look.shape, rim / w, rim / h, ir / w, ir / h, color);
            return;
        }
        default:
            AppendShape(item, map, look.shape, 0, 0, 0, 0, color);
            return;
    }
}

std::optional<TextDraw> PlaceholderArt::Label(const Sprite& sprite, const Vec2 corners[4],
                                              const SpriteDrawOptions& options) {
    if (!options.label || !sprite) return std::nullopt;
    const SpriteLook look = SpriteLooks::For(sprite.name);
    const QuadMap map(corners);
    const float w = map.width(), h = map.height();
    if (look.label.empty() || std::min(w, h) < options.labelMinPixels) return std::nullopt;
    int size = static_cast<int>(std::clamp(h * 0.3f, 10.f, 36.f));
    Vec2 extent = Fonts::Measure(kLabelFont, size, look.label);
    if (extent.x > w * 0.9f && extent.x > 0) {
        // Size 30 measuring 200 wide on a quad 100 wide becomes 13. Below 8 it stops shrinking, so
        // a long label can still overrun the quad; the extent is measured again for centring.
        size = std::max(8, static_cast<int>(size * w * 0.9f / extent.x));
        extent = Fonts::Measure(kLabelFont, size, look.label);
    }
    const Color base = Mul(look.color, options.tint);
    // Yellow comes to 0.89 and gets dark ink, blue to 0.11 and gets white.
    const float luminance = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
    const Color ink = luminance > 0.6f ? Color{0.1f, 0.1f, 0.1f, base.a} : Color{1, 1, 1, base.a};
    TextDraw text;
    text.xAxis = map.right / w;
    // Both axes have length one, so text keeps its pixel size; this one is negated because layout
    // y runs down.
    text.yAxis = map.up / (-h);
    text.origin = map(0.5f, 0.5f) - text.xAxis * (extent.x / 2) - text.yAxis * (extent.y / 2);
    text.runs.push_back({look.label, kLabelFont, size, ink, {0, 0}, extent.x, extent.y});
    return text;
}

}  // namespace engine
