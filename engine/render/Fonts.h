#pragma once
// Font faces for text, opened with SDL2_ttf on first use and kept per (name, size). Every font name
// maps to a DejaVu face of fonts-dejavu-core: the resource "Engine/Fonts" ({"FontName": "file.ttf"})
// may map names, the built-in map covers the game's style fonts, anything else uses DejaVuSans.
// Works without a window: text is measured for layout in tests too.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    static constexpr const char* kFolder = "/usr/share/fonts/truetype/dejavu/";
    static constexpr const char* kDefaultFile = "DejaVuSans.ttf";

    // The face for a font name at a pixel size (clamped to 1..500); null only if no DejaVu file opens.
    static TTF_Font* Get(std::string_view name, int size);
    // Width and height in pixels of one line of UTF-8 text.
    static Vec2 Measure(std::string_view name, int size, std::string_view utf8);
    static float LineHeight(std::string_view name, int size);
    // Closes every face (tests; the app at exit).
    static void Shutdown();
};

}  // namespace engine
