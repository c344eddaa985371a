/*
 * Builds the gleam as triangles with alpha per vertex. AppendBand projects the rectangle onto the
 * band's normal, places the band within that range and appends up to three clipped slabs to the
 * mesh. The setters keep the stored values in the ranges this arithmetic relies on.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Graphic.h"
#include "engine/ui/MeshClip.h"

namespace engine {
namespace {
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

void ShineEffect::SetLocation(float v) { location_ = Clamp01(v); }
void ShineEffect::SetWidth(float v) { width_ = Clamp01(v); }
void ShineEffect::SetSoftness(float v) { softness_ = std::clamp(v, 0.01f, 1.f); }
void ShineEffect::SetBrightness(float v) { brightness_ = Clamp01(v); }
void ShineEffect::SetHighlight(float v) { highlight_ = Clamp01(v); }

void ShineEffect::AppendBand(GraphicMesh& mesh, Rect rect, float alpha) const {
    if (width_ <= 0 || brightness_ <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // The band runs along `rotation` and sweeps along its normal across the rectangle.
    const float a = rotation_ * std::numbers::pi_v<float> / 180;
    const Vec2 n{-std::sin(a), std::cos(a)};
    const Vec2 corners[4] = {{rect.x, rect.y},
                             {rect.x, rect.y + rect.height},
                             {rect.x + rect.width, rect.y + rect.height},
                             {rect.x + rect.width, rect.y}};
    float lo = 1e30f, hi = -1e30f;
    for (const Vec2& c : corners) {
        const float d = n.x * c.x + n.y * c.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    const float w = width_ * (hi - lo);
    // The ends lie half a band outside, so the band is just out of sight at 0 and 1. A 100 by 100
    // rectangle at the origin with rotation 0 and width 0.25 gives w = 25 and centres from -12.5
    // to 112.5.
    const float centre = Lerp(lo - w / 2, hi + w / 2, location_);
    const float edge = softness_ * w / 2;
    const float peak = brightness_ * (0.5f + 0.5f * highlight_) * alpha;
    // Three slabs: fade in, full, fade out; colour is linear in the distance along the normal.
    const float stops[4] = {centre - w / 2, centre - w / 2 + edge, centre + w / 2 - edge, centre + w / 2};
    const float alphas[4] = {0, peak, peak, 0};
    for (int s = 0; s < 3; ++s) {
        // At softness 1 both fades meet in the centre and the middle slab is empty; skipping it
        // also keeps the division below away from zero.
        if (stops[s + 1] - stops[s] <= 1e-4f) continue;
        // The rectangle cut to this slab, each vertex coloured by its distance along the normal.
        ClipPolygon clipped;
        for (const Vec2& c : corners) clipped.Add({c, {1, 1, 1, 0}});
        clipped = ClipHalfPlane(clipped, n, stops[s + 1]);
        // Negating both normal and limit keeps the other side, distances from stops[s] upwards.
        clipped = ClipHalfPlane(clipped, n * -1.f, -stops[s]);
        for (int k = 0; k < clipped.size; ++k) {
            Vertex& v = clipped.vertices[k];
            const float t = (n.x * v.position.x + n.y * v.position.y - stops[s]) / (stops[s + 1] - stops[s]);
            v.color = {1, 1, 1, Lerp(alphas[s], alphas[s + 1], std::clamp(t, 0.f, 1.f))};
        }
        AppendFan(clipped, mesh.vertices, mesh.indices);
    }
}

}  // namespace engine
