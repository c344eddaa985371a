#include "engine/render/Sprite.h"

#include "engine/render/SpriteImages.h"
#include "engine/render/SpriteLooks.h"

namespace engine {

Sprite Sprite::Named(std::string_view name) {
    Sprite s;
    s.name = std::string(name);
    if (name.empty()) return s;
    if (int width = 0, height = 0; SpriteImages::SizeOf(name, width, height))
        s.size = {static_cast<float>(width), static_cast<float>(height)};
    else if (auto size = SpriteLooks::For(name).size)
        s.size = *size;
    return s;
}

std::string Sprite::ShortName() const {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The header answers: asking must not decode (nor open the image library for) an icon never drawn.
bool Sprite::HasImage() const {
    int width = 0, height = 0;
    return SpriteImages::SizeOf(name, width, height);
}

}  // namespace engine
