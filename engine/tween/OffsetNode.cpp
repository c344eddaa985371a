/*
 * Moves a vector by an offset curve added to its starting value. Startup reads the start once, and
 * Apply adds the curve's offset to that stored value rather than to the current one, so errors do
 * not build up from frame to frame. PunchCurve computes its offset directly from t, while
 * ShakeCurve draws its key points up front and interpolates between them.
 */
#include "engine/tween/OffsetNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

PunchCurve::PunchCurve(Vec3 punch, int vibrato, float elasticity)
    : punch_(punch), swings_(std::max(vibrato, 1)), elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}

Vec3 PunchCurve::At(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    // Each half-swing lasts 1 / swings_ of the time. With 4 swings the first peak is near t =
    // 0.125, where the fade leaves 0.875 of the punch.
    float s = std::sin(t * static_cast<float>(swings_) * kPi);
    if (s < 0) s *= elasticity_;
    return punch_ * (s * (1 - t));
}

ShakeCurve::ShakeCurve(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                       std::uint32_t seed) {
    // At least two jolts, however short the shake. A vibrato of 10 over 0.5 seconds gives 5, so
    // keys_ holds 7 entries with the zero at each end.
    const int shakes =
        std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(duration, 0.f))));
    std::mt19937 gen(seed);
    auto unit = [&gen] { return static_cast<float>(gen() / 4294967296.0); };
    const float spread = std::clamp(randomness, 0.f, 180.f) * kPi / 180;
    float angle = unit() * 2 * kPi;
    keys_.push_back({});
    for (int k = 0; k < shakes; ++k) {
        const float weight = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(shakes) : 1.f;
        keys_.push_back(Scale(strength, Vec3{std::cos(angle), std::sin(angle), std::cos(angle)}) * weight);
        angle += kPi + (unit() * 2 - 1) * spread;
    }
    keys_.push_back({});
}

Vec3 ShakeCurve::At(float t) const {
    const float pos = std::clamp(t, 0.f, 1.f) * static_cast<float>(keys_.size() - 1);
    // The cap keeps i + 1 in range at t = 1: with 7 keys pos is 6, so i becomes 5 and u becomes 1.
    const auto i = std::min(static_cast<std::size_t>(pos), keys_.size() - 2);
    const float u = pos - static_cast<float>(i);
    return keys_[i] + (keys_[i + 1] - keys_[i]) * u;
}

OffsetNode::OffsetNode(Getter getter, Setter setter, Curve curve, float duration)
    : TweenNode(duration), getter_(std::move(getter)), setter_(std::move(setter)), curve_(std::move(curve)) {
    options().ease = Ease::Linear;  // the curve carries the shape
}

void OffsetNode::Startup() {
    if (getter_) from_ = getter_();
}

bool OffsetNode::Apply(float eased, std::int64_t) {
    Vec3 v = from_ + curve_(eased);
    if (options().snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    if (setter_) setter_(v);
    return true;
}

}  // namespace engine
