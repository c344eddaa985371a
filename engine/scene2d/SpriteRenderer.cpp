/*
 * Turns a sprite into screen geometry: its local rectangle goes through the object's transform and
 * then the view, and the four corners become an image quad or placeholder art. Draw builds a new
 * item per call, while the world renderer calls AppendSprite directly and keeps the item between
 * frames.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene2d/SpriteDraw.h"
#include "engine/scene2d/WorldRenderer.h"

namespace engine {

// The index and version are a cache handed to the lookup; SetSortingLayerName zeroes the version
// so a new name is looked up again.
int Renderer2D::sortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName_, layerIndex_, layerVersion_);
}

// Stamps start at 1, so 0 means the look was never set.
std::uint64_t detail::NextSpriteLook() {
    static std::uint64_t writes = 0;
    return ++writes;
}

void SpriteRenderer::Awake() { WorldRenderer::EnsureInstalled(); }

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    // A zero or negative scale falls back to 100. A 200 by 100 sprite at 100 with pivot (0.5, 0.5)
    // gives {-1, -0.5, 2, 1}.
    const float ppu = sprite_.pixelsPerUnit > 0 ? sprite_.pixelsPerUnit : 100.f;
    const Vec2 size = sprite_.size / ppu;
    return {-size.x * sprite_.pivot.x, -size.y * sprite_.pivot.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
    const Rect r = localBounds();
    const Transform& t = transform();
    const Vec3 c[4] = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
                       t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
                       t.TransformPoint({r.x + r.width, r.y, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation can make any corner the extreme, so all four are compared.
    for (const Vec3& p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool detail::AppendSprite(DrawItem& item, const SpriteRenderer& renderer, const ScreenView& view) {
    return AppendSprite(item, renderer, view, renderer.sprite().HasImage());
}

bool detail::AppendSprite(DrawItem& item, const SpriteRenderer& renderer, const ScreenView& view,
                          bool hasImage) {
    const Sprite& sprite = renderer.sprite();
    // Returns before touching the item, so it stays empty.
    if (!sprite || renderer.color().a <= 0) return false;
    const Rect r = renderer.localBounds();
    const Transform& t = renderer.transform();
    const float l = r.x, b = r.y, rt = r.x + r.width, tp = r.y + r.height;
    auto at = [&](float x, float y) { return view.WorldToScreenPoint(t.TransformPoint({x, y, 0})); };
    const Vec2 upright[4] = {at(l, b), at(l, tp), at(rt, tp), at(rt, b)};
    // A flip mirrors the shape (the same corners in another order); the label stays readable.
    auto corner = [&](bool right, bool top) { return upright[right ? (top ? 2 : 3) : (top ? 1 : 0)]; };
    const bool fx = renderer.flipX(), fy = renderer.flipY();
    // With only flipX set, the corners are taken in the order 3, 2, 1, 0.
    const Vec2 flipped[4] = {corner(fx, fy), corner(fx, !fy), corner(!fx, !fy), corner(!fx, fy)};
    if (hasImage) {
        item.texture = sprite.name;
        AppendImageQuad(item, flipped, renderer.color());
    } else {
        SpriteDrawOptions options;
        options.tint = renderer.color();
        PlaceholderArt::Append(item, sprite, flipped, options);
        item.text = PlaceholderArt::Label(sprite, upright, options);
    }
    return true;
}

void SpriteRenderer::Draw(const WorldDraw& draw) const {
    DrawItem item;
    if (detail::AppendSprite(item, *this, *draw.view)) draw.Submit(std::move(item));
}

}  // namespace engine
