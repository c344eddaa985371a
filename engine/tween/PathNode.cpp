/*
 * Moves a value along a spline at an even pace. Startup puts the current value in front of the
 * given points and builds the path, which tabulates the running length at evenly spaced curve
 * parameters. Apply then asks for a fraction of the length, and the path searches that table to
 * turn it back into a segment and a parameter.
 */
#include "engine/tween/PathNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : resolution_(std::max(resolution, 1)) {
    for (const Vec3& p : points)
        if (points_.empty() || (p - points_.back()).Length() > 1e-6f) points_.push_back(p);
    // With fewer than two distinct points lengths_ stays empty, so Length() is 0 and At never
    // reaches OnSegment, which needs two points.
    if (points_.size() < 2) return;
    lengths_.push_back(0);
    Vec3 previous = points_.front();
    for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vec3 p = OnSegment(s, static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + (p - previous).Length());
            previous = p;
        }
    }
}

// Passes through p1 at u = 0 and p2 at u = 1, with the outer points shaping the bend. At either
// end of the path the missing neighbour is replaced by the end point itself.
Vec3 CatmullRomPath::OnSegment(std::size_t segment, float u) const {
    const std::size_t last = points_.size() - 1;
    const Vec3 p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vec3 p1 = points_[segment];
    const Vec3 p2 = points_[segment + 1];
    const Vec3 p3 = points_[std::min(segment + 2, last)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vec3 CatmullRomPath::At(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || Length() <= 0) return points_.front();
    const float target = std::clamp(fraction, 0.f, 1.f) * Length();
    // First sample at or beyond the target length.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
    if (it == lengths_.end()) return points_.back();
    // The search starts at the second entry, so j is at least 1 and j - 1 is valid.
    const auto j = static_cast<std::size_t>(it - lengths_.begin());
    const float span = lengths_[j] - lengths_[j - 1];
    const float within = span > 0 ? (target - lengths_[j - 1]) / span : 0.f;
    // A fractional index into the samples. With resolution 10, a target halfway between samples 13
    // and 14 gives 13.5, which is segment 1 at u = 0.35.
    const float sample = static_cast<float>(j - 1) + within;
    const auto segment =
        std::min(static_cast<std::size_t>(sample / static_cast<float>(resolution_)), points_.size() - 2);
    const float u = sample / static_cast<float>(resolution_) - static_cast<float>(segment);
    return OnSegment(segment, std::clamp(u, 0.f, 1.f));
}

// The path stays empty until Startup, because its first point is not known before then.
PathNode::PathNode(Getter getter, Setter setter, std::vector<Vec3> points, float duration, int resolution)
    : TweenNode(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      resolution_(resolution),
      path_({}, resolution) {}

void PathNode::Startup() {
    std::vector<Vec3> all;
    all.reserve(points_.size() + 1);
    if (getter_) all.push_back(getter_());
    all.insert(all.end(), points_.begin(), points_.end());
    path_ = CatmullRomPath(std::move(all), resolution_);
}

bool PathNode::Apply(float eased, std::int64_t) {
    Vec3 v = path_.At(eased);
    if (options().snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    if (setter_) setter_(v);
    return true;
}

}  // namespace engine
