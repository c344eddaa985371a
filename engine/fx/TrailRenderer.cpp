/*
 * Records where the object has been and draws a band through those places. LateUpdate keeps
 * points_ in order of age, and Draw reads it backwards, starting from the object's present
 * position.
 */
#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/FxTypes.h"
#include "engine/fx/LineStrip.h"
#include "engine/scene2d/WorldRenderer.h"

namespace engine {

void TrailRenderer::Awake() {
    RegisterFxTypes();
    WorldRenderer::EnsureInstalled();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Now(Clock::Game);
    // Expiry comes before the emitting check, so an existing trail still runs out after emission
    // is turned off.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
    if (!emitting_) return;
    const Vec3 here = transform().position();
    if (points_.empty() || (here - points_.back().position).Length() >= minVertexDistance_)
        points_.push_back({here, now});
}

void TrailRenderer::Draw(const WorldDraw& draw) const {
    if (points_.empty()) return;
    // Newest first: the head sits on the object, the tail is the oldest point.
    std::vector<Vec2> screen{draw.ToScreen(transform().position())};
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        screen.push_back(draw.ToScreen(it->position));
    DrawItem item;
    const float ppu = draw.pixelsPerUnit;
    // With widths 0.2 and 0 and 100 pixels per unit, the middle of the trail is 10 pixels wide.
    LineStrip::Append(
        item, screen, [&](float t) { return (startWidth_ + (endWidth_ - startWidth_) * t) * ppu; },
        [&](float t) { return gradient_.Evaluate(t); });
    if (!item.indices.empty()) draw.Submit(std::move(item));
}

}  // namespace engine
