#pragma once
// The decoded images behind sprites. A sprite named "Sprites/Items/icon_coin" shows the file
// <Resources root>/Sprites/Items/icon_coin.png when it exists (the art is committed under
// assets/Resources by that convention); a name without a file draws its placeholder. Each file is
// decoded once, on first use, and kept (a missing file is remembered too). Images decoded from bytes
// at run time (downloaded avatars, banners) are kept under a generated name starting with "#".
// Main thread only; the backends make one texture per image and renderer.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct SpriteImage {
    SDL_Surface* surface = nullptr;  // RGBA32, owned by the cache
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0;  // unique per decoded image, for the backends' texture caches
};

class SpriteImages {
public:
    // The image for a sprite name, or null when it has none.
    static const SpriteImage* Find(std::string_view spriteName);
    // The pixel size of a sprite name's image, false when it has none. A PNG not decoded yet is not
    // decoded for this: its header says its size, and the pixels wait until it is first drawn.
    static bool SizeOf(std::string_view spriteName, int& width, int& height);
    // Decodes PNG or JPEG bytes into the image of `name`, which must start with "#" (such names are
    // never looked up as files). A name already held keeps its image and decodes nothing. False
    // (logged) when the bytes are not an image.
    static bool AddFromBytes(const std::string& name, std::span<const std::uint8_t> bytes);
    // One layer of a composed image: a sprite's picture drawn into the rectangle (pixels of the base,
    // from its top-left corner).
    struct Layer {
        std::string sprite;
        float x = 0, y = 0, width = 0, height = 0;
    };
    // The image of `name` (starting with "#"): the base sprite's picture with the layers drawn over it
    // in order, alpha blended; layers without a picture are skipped. A name already held keeps its
    // image. False when the base has no picture.
    static bool AddComposed(const std::string& name, std::string_view base, const std::vector<Layer>& layers);
    // Forgets every image (tests that change the resource folder).
    static void ClearCache();
};

}  // namespace engine
