/*
 * Holds a line's points and, when drawn, projects them to the screen and has LineStrip build the
 * band that is submitted. Widths are kept in world units and scaled to pixels only at that point.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/fx/FxTypes.h"
#include "engine/fx/LineStrip.h"
#include "engine/scene2d/WorldRenderer.h"

namespace engine {

void LineRenderer::Awake() {
    RegisterFxTypes();
    WorldRenderer::EnsureInstalled();
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    // Growing from points A, B to a count of 4 gives A, B, B, B; shrinking drops points from the
    // end.
    const Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
    positions_.resize(static_cast<std::size_t>(count), fill);
}

Vec3 LineRenderer::GetPosition(int index) const {
    // Out of range yields the origin, not an error.
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Draw(const WorldDraw& draw) const {
    if (positions_.size() < 2) return;
    std::vector<Vec2> points;
    points.reserve(positions_.size());
    for (const Vec3& p : positions_)
        points.push_back(draw.ToScreen(useWorldSpace_ ? p : transform().TransformPoint(p)));
    DrawItem item;
    const float ppu = draw.pixelsPerUnit;
    // Widths 0.1 to 0.3 at t = 0.5 with 100 pixels per unit give 0.2 * 100 = 20 pixels.
    LineStrip::Append(
        item, points, [&](float t) { return (startWidth_ + (endWidth_ - startWidth_) * t) * ppu; },
        [&](float t) { return gradient_.Evaluate(t); });
    if (!item.indices.empty()) draw.Submit(std::move(item));
}

}  // namespace engine
