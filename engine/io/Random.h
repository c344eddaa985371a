#pragma once
// The one source of randomness for engine and game: a Mersenne Twister, seeded from the system until
// a test seeds it. Static, main-thread only. Ranges are mapped here rather than by the standard
// distributions, so a seed gives the same draws with every standard library.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);

    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();            // [0, 1], both ends included
    static Vec2 InsideUnitCircle();  // uniform over the disc of radius 1

    // The generator itself, for algorithms that take one (std::shuffle).
    static std::mt19937& Generator();
};

}  // namespace engine
