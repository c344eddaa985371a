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

struct HalfPlane {
    Vec2 normal;
    float limit;  // inside where dot(normal, p) <= limit
};

struct Region {
    HalfPlane planes[2];
    int count = 0;
};

// Convex pieces of a fill: one for bars, a wedge of at most 90 degrees each for radial fills.
struct Regions {
    Region pieces[4];
    int count = 0;
    void Add(HalfPlane a) { pieces[count++] = {{a, {}}, 1}; }
    void Add(HalfPlane a, HalfPlane b) { pieces[count++] = {{a, b}, 2}; }
};

// The filled part of the rectangle as convex regions (radial fills are cut into wedges of <= 90).
Regions FillRegions(const Image& img, Rect r) {
    const float a = img.fillAmount();
    Regions out;
    if (img.fillMethod() == FillMethod::Horizontal) {
        if (img.fillOrigin() == 1)
            out.Add({{-1, 0}, -(r.x + r.width - a * r.width)});
        else
            out.Add({{1, 0}, r.x + a * r.width});
        return out;
    }
    if (img.fillMethod() == FillMethod::Vertical) {
        if (img.fillOrigin() == 1)
            out.Add({{0, -1}, -(r.y + r.height - a * r.height)});
        else
            out.Add({{0, 1}, r.y + a * r.height});
        return out;
    }
    const float pi = std::numbers::pi_v<float>;
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(img.fillOrigin(), 0, 3)] * pi / 180;
    const float sweep = a * 2 * pi * (img.fillClockwise() ? -1.f : 1.f);
    const Vec2 c = r.Center();
    const int pieces = std::min(4, static_cast<int>(std::ceil(std::fabs(sweep) / (pi / 2) - 1e-4f)));
    for (int i = 0; i < pieces; ++i) {
        float a0 = start + sweep * i / pieces, a1 = start + sweep * (i + 1) / pieces;
        if (a1 < a0) std::swap(a0, a1);
        // Inside the wedge: left of the a0 ray and right of the a1 ray (counter-clockwise order).
        const Vec2 n0{std::sin(a0), -std::cos(a0)}, n1{-std::sin(a1), std::cos(a1)};
        out.Add({n0, n0.x * c.x + n0.y * c.y}, {n1, n1.x * c.x + n1.y * c.y});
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
    const float vs[4] = {1, 1 - b / h, t / h, 0};  // image rows run top down
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vec2 c[4] = {
                {xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}};
            AppendImageQuad(art, c, color, {us[i], vs[j + 1]}, {us[i + 1], vs[j]});
        }
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = rectTransform()) {
        rt->SetAnchors(rt->anchorMin(), rt->anchorMin());  // a fixed size needs unstretched anchors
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
    // The art before any fill cuts it, reused so that bars changing every frame allocate nothing.
    static DrawItem art;
    art.vertices.clear();
    art.indices.clear();
    art.texture.clear();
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
        AppendQuad(art, corners, color());  // no sprite: a plain rectangle of the colour
    }
    mesh.texture = art.texture;
    if (type_ != ImageType::Filled || fillAmount_ >= 1) {
        const int base = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), art.vertices.begin(), art.vertices.end());
        for (int i : art.indices) mesh.indices.push_back(base + i);
        return;
    }
    if (fillAmount_ <= 0) return;
    const Regions regions = FillRegions(*this, r);
    for (int k = 0; k < regions.count; ++k) {
        const Region& region = regions.pieces[k];
        for (std::size_t t = 0; t + 2 < art.indices.size(); t += 3) {
            ClipPolygon poly;
            for (std::size_t j = 0; j < 3; ++j) poly.Add(art.vertices[art.indices[t + j]]);
            for (int h = 0; h < region.count; ++h)
                poly = ClipHalfPlane(poly, region.planes[h].normal, region.planes[h].limit);
            AppendFan(poly, mesh.vertices, mesh.indices);
        }
    }
}

}  // namespace engine
