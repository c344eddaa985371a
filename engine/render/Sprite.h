#pragma once
// A sprite by name. The name is a resource path ("Sprites/Items/icon_coin"), and the sprite's image is
// the file assets/Resources/<name>.png (see SpriteImages): art is committed under that path. A name
// with no image draws as a generated placeholder (see SpriteLooks and PlaceholderArt) whose shape,
// colour and short label come from the name. A sprite is a small value: copy it freely; an empty name
// is "no sprite".
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string name;     // resource path or atlas entry, e.g. "Sprites/Items/icon_coin"
    Vec2 size{100, 100};  // native size in pixels (the image's size when it has one)
    // 9-slice borders in pixels (left, bottom, right, top) for sliced images.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // the point of the sprite placed on its object, in [0, 1] from bottom-left

    bool valid() const { return !name.empty(); }
    explicit operator bool() const { return valid(); }
    bool operator==(const Sprite& o) const { return name == o.name; }

    // The sprite for a name, its native size taken from its image, else from the looks table.
    static Sprite Named(std::string_view name);
    // The last segment of the name ("Sprites/Items/icon_coin" -> "icon_coin").
    std::string ShortName() const;
    // Whether it draws an image (rather than its placeholder).
    bool HasImage() const;
};

}  // namespace engine
