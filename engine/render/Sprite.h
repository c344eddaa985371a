#pragma once
// A sprite by name. There is no art: a sprite draws as a generated placeholder (see SpriteLooks and
// PlaceholderArt) whose shape, colour and short label come from its name. A sprite is a small value:
// copy it freely; an empty name is "no sprite".
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string name;      // resource path or atlas entry, e.g. "Sprites/Items/icon_coin"
    Vec2 size{100, 100};   // native size in pixels
    // 9-slice borders in pixels (left, bottom, right, top) for sliced images.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;

    bool valid() const { return !name.empty(); }
    explicit operator bool() const { return valid(); }
    bool operator==(const Sprite& o) const { return name == o.name; }

    // The sprite for a name, its native size taken from the looks table when it gives one.
    static Sprite Named(std::string_view name);
    // The last segment of the name ("Sprites/Items/icon_coin" -> "icon_coin").
    std::string ShortName() const;
};

}  // namespace engine
