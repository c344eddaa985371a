#pragma once
// How a sprite name looks without art. The look is derived from the name (a stable hash picks the hue,
// words in the name pick the shape: "btn"/"button" a rounded box, "icon"/"coin"/"gem" a circle,
// "star" a star, "arrow" a triangle, "bg"/"panel"/"frame" a plain box) and a short label. The resource
// "Engine/SpriteLooks" may override any name:
//   {"Looks": {"icon_coin": {"color": "F5C542", "shape": "Circle", "label": "$", "size": [64, 64]}}}
// Keys match the full name first, then its last segment.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class SpriteShape { Box, RoundedBox, Circle, Diamond, Triangle, Star, Frame };

struct SpriteLook {
    SpriteShape shape = SpriteShape::RoundedBox;
    Color color;
    std::string label;         // empty draws no label
    std::optional<Vec2> size;  // native size override
};

class SpriteLooks {
public:
    static SpriteLook For(std::string_view spriteName);
    static std::optional<SpriteShape> ShapeFromName(std::string_view shapeName);
    // Forgets the loaded table (tests that change it).
    static void Reset();
};

}  // namespace engine
