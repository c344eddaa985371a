#pragma once
// A colour that changes along 0..1 (a particle's life, a line's length): colour keys and alpha keys,
// blended linearly between keys and held beyond the first and last. A value; no keys means white.
// JSON: {"colors": [[0, "FF0000"], [1, "0000FF"]], "alphas": [[0, 1], [1, 0]]}.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace engine {

struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;

    // From one colour at the start to another at the end, alphas included.
    static Gradient Between(Color start, Color end);
    Color Evaluate(float t) const;

    static std::optional<Gradient> FromJson(const Json& json);
    Json ToJson() const;
};

}  // namespace engine
