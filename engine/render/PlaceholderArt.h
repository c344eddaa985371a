#pragma once
// Turns a sprite's look into triangles and a label inside a quad. Used by images and by the world's
// sprite renderers alike, so a name looks the same everywhere.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteDrawOptions {
    Color tint = Color::White();
    bool label = true;        // draw the short label when the quad is large enough
    int labelMinPixels = 28;  // smaller quads draw no label
};

class PlaceholderArt {
public:
    // corners: bottom-left, top-left, top-right, bottom-right in screen pixels.
    static void Append(DrawItem& item, const Sprite& sprite, const Vec2 corners[4],
                       const SpriteDrawOptions& options = {});
    // The label item for a sprite in a quad, or nullopt when it gets none; its key is the caller's.
    static std::optional<TextDraw> Label(const Sprite& sprite, const Vec2 corners[4],
                                         const SpriteDrawOptions& options = {});
};

}  // namespace engine
