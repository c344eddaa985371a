#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/PlaceholderArt.h"
#include "engine/ui/MeshClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Region = std::vector<std::pair<Vec2, float>>;   // half-planes dot(n, p) <= d

// The filled part of the rectangle as convex regions (radial fills are cut into wedges of <= 90).
std::vector<Region> FillRegions(const Image& img, Rect r) {
    const float a = img.fillAmount();
    if (img.fillMethod() == FillMethod::Horizontal) {
        if (img.fillOrigin() == 1) return {{{{-1, 0}, -(r.x + r.width - a * r.width)}}};
        return {{{{1, 0}, r.x + a * r.width}}};
    }
    if (img.fillMethod() == FillMethod::Vertical) {
        if (img.fillOrigin() == 1) return {{{{0, -1}, -(r.y + r.height - a * r.height)}}};
        return {{{{0, 1}, r.y + a * r.height}}};
    }
    const float pi = std::numbers::pi_v<float>;
    static const float kStart[4] = {-90, 0, 90, 180};   // bottom, right, top, left
    const float start = kStart[std::clamp(img.fillOrigin(), 0, 3)] * pi / 180;
    const float sweep = a * 2 * pi * (img.fillClockwise() ? -1.f : 1.f);
    const Vec2 c = r.Center();
    std::vector<Region> out;
    const int pieces = static_cast<int>(std::ceil(std::fabs(sweep) / (pi / 2) - 1e-4f));
    for (int i = 0; i < pieces; ++i) {
        float a0 = start + sweep * i / pieces, a1 = start + sweep * (i + 1) / pieces;
        if (a1 < a0) std::swap(a0, a1);
        // Inside the wedge: left of the a0 ray and right of the a1 ray (counter-clockwise order).
        const Vec2 n0{std::sin(a0), -std::cos(a0)}, n1{-std::sin(a1), std::cos(a1)};
        out.push_back({{n0, n0.x * c.x + n0.y * c.y}, {n1, n1.x * c.x + n1.y * c.y}});
    }
    return out;
}

// Nine quads: the corners keep the sprite's border size in pixels (shrunk evenly when the rectangle is
// smaller than the borders), the edges and centre stretch.
void AppendSliced(DrawItem& art, const Sprite& sprite, Rect r, Color color) {
    float l = sprite.borderLeft, rb = sprite.borderRight, b = sprite.borderBottom, t = sprite.borderTop;
    const float sx = l + rb > r.width && l + rb > 0 ? r.width / (l + rb) : 1;
    const float sy = b + t > r.height && b + t > 0 ? r.height / (b + t) : 1;
    const float xs[4] = {r.x, r.x + l * sx, r.x + r.width - rb * sx, r.x + r.width};
    const float ys[4] = {r.y, r.y + b * sy, r.y + r.height - t * sy, r.y + r.height};
    const float w = std::max(sprite.size.x, 1.f), h = std::max(sprite.size.y, 1.f);
    const float us[4] = {0, l / w, 1 - rb / w, 1};
    const float vs[4] = {1, 1 - b / h, t / h, 0};   // image rows run top down
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vec2 c[4] = {{xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}};
            AppendImageQuad(art, c, color, {us[i], vs[j + 1]}, {us[i + 1], vs[j]});
        }
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = rectTransform()) {
        rt->SetAnchors(rt->anchorMin(), rt->anchorMin());   // a fixed size needs unstretched anchors
        rt->SetSizeDelta(sprite_.size);
    }
}

Vec2 Image::PreferredSize() const { return sprite_ ? sprite_.size : Vec2{-1, -1}; }

void Image::PopulateMesh(GraphicMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (preserveAspect_ && sprite_ && sprite_.size.x > 0 && sprite_.size.y > 0) {
        const float s = std::min(r.width / sprite_.size.x, r.height / sprite_.size.y);
        const Vec2 size = sprite_.size * s, c = r.Center();
        r = {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    DrawItem art;
    if (sprite_.HasImage()) {
        art.texture = sprite_.name;
        if (type_ == ImageType::Sliced)
            AppendSliced(art, sprite_, r, color());
        else
            AppendImageQuad(art, corners, color());
    } else if (sprite_) {
        SpriteDrawOptions options;
        options.tint = color();
        PlaceholderArt::Append(art, sprite_, corners, options);
        // The generated label names the sprite; a real label on or under the image says more.
        if (type_ != ImageType::Filled || fillAmount_ >= 1) {
            mesh.text = PlaceholderArt::Label(sprite_, corners, options);
            if (mesh.text && gameObject()->GetComponentInChildren<Text>()) mesh.text.reset();
        }
    } else {
        AppendQuad(art, corners, color());   // no sprite: a plain rectangle of the colour
    }
    mesh.texture = art.texture;
    if (type_ != ImageType::Filled || fillAmount_ >= 1) {
        const int base = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), art.vertices.begin(), art.vertices.end());
        for (int i : art.indices) mesh.indices.push_back(base + i);
        return;
    }
    if (fillAmount_ <= 0) return;
    for (const Region& region : FillRegions(*this, r)) {
        for (std::size_t t = 0; t + 2 < art.indices.size(); t += 3) {
            std::vector<Vertex> poly{art.vertices[art.indices[t]], art.vertices[art.indices[t + 1]],
                                     art.vertices[art.indices[t + 2]]};
            for (const auto& [n, d] : region) poly = ClipHalfPlane(poly, n, d);
            AppendFan(poly, mesh.vertices, mesh.indices);
        }
    }
}

}  // namespace engine
