#include "engine/io/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver of draws that would make small values more likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = 0;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding may step one ulp past an end.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 are reachable and steps are even.
    constexpr float kMax = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(Generator()() >> 8) / kMax;
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area rather than crowding the centre.
    float radius = std::sqrt(Value());
    float angle = 2.0f * std::numbers::pi_v<float> * Value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
