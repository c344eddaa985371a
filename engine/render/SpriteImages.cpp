/*
 * Finds, decodes and keeps sprite images by name for the life of the cache. Plain names are read
 * from PNG resources on demand, while names starting with # exist only once AddFromBytes or
 * AddComposed has registered them. SizeOf answers from the file header where it can, so pixels are
 * decoded only when Find is asked for them. Misses are remembered as null entries, which the two
 * Add functions may later fill.
 */
#include "engine/render/SpriteImages.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/ImageLibrary.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Render";

// Owns its surface and frees it. Copying is deleted because two owners would free the same surface
// twice.
struct Entry {
    SpriteImage image;
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        if (image.surface) SDL_FreeSurface(image.surface);
    }
};

struct Size {
    int width = 0, height = 0;
};

// Names are looked up by their text without making a string: every drawn sprite asks whether it has
// an image, and long names sharing a folder prefix made an ordered map compare most of each name at
// every step.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
// The transparent hash and std::equal_to<> are both needed for find to accept a string_view.
template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

struct State {
    // Null entries remember names without a file.
    ByName<std::unique_ptr<Entry>> images;
    // Sizes read from the headers of images not decoded yet.
    ByName<Size> headerSizes;
    // Raised before use, so the first image gets 1. ClearCache does not reset it: an image decoded
    // again gets a new serial and cannot be mistaken for the old one in a texture cache keyed by
    // serial.
    std::uint64_t nextSerial = 0;
};

State& S() {
    static State s;
    return s;
}

std::unique_ptr<Entry> Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || !ImageLibReady()) return nullptr;
    // SDL reads the caller's bytes in place without copying them, so they must stay alive until
    // the decode below is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands rw over to the loader, which closes it on failure too.
    SDL_Surface* raw = ImageLib().LoadRW(rw, 1);
    if (!raw) return nullptr;
    // Converting makes a new surface, so raw is freed whether or not this succeeds. Every kept
    // image thus has the same pixel format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->image = {rgba, rgba->w, rgba->h, ++S().nextSerial};
    return entry;
}

// The size a PNG's header gives (its first chunk, IHDR), when the bytes start as a PNG does.
bool PngHeaderSize(std::span<const std::uint8_t> bytes, Size& size) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height.
    if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
    if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return false;
    // Reads a big-endian 32-bit number: bytes 0, 0, 1, 44 give 256 + 44 = 300.
    auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
    };
    const std::uint32_t w = word(16), h = word(20);
    // The upper limit, 16777216, also keeps the casts to int below in range.
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
    size = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

}  // namespace

// Tries the cheapest source first: decoded images and known misses, then remembered header sizes,
// then the file's header, and last a full decode through Find. width and height are written only
// when it returns true.
bool SpriteImages::SizeOf(std::string_view spriteName, int& width, int& height) {
    if (spriteName.empty()) return false;
    State& s = S();
    const SpriteImage* image = nullptr;
    if (auto it = s.images.find(spriteName); it != s.images.end()) {
        image = it->second ? &it->second->image : nullptr;
    } else if (auto known = s.headerSizes.find(spriteName); known != s.headerSizes.end()) {
        width = known->second.width;
        height = known->second.height;
        return true;
    } else {
        if (spriteName.front() != '#') {
            const std::string file = std::string(spriteName) + ".png";
            if (!Resources::Exists(file)) {
                // Remembers the miss, so a name drawn as a placeholder every frame costs one file
                // check.
                s.images.emplace(std::string(spriteName), nullptr);
                return false;
            }
            Size size;
            if (auto bytes = Resources::LoadBytes(file); bytes && PngHeaderSize(*bytes, size)) {
                s.headerSizes.emplace(std::string(spriteName), size);
                width = size.width;
                height = size.height;
                return true;
            }
        }
        // Reached by # names and by files whose header could not be read as a PNG's.
        image = Find(spriteName);
    }
    if (!image) return false;
    width = image->width;
    height = image->height;
    return true;
}

// The pointer stays good while other images are added, because each Entry has its own heap
// allocation, but ClearCache ends it.
const SpriteImage* SpriteImages::Find(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    auto& images = S().images;
    if (auto it = images.find(spriteName); it != images.end())
        return it->second ? &it->second->image : nullptr;
    std::unique_ptr<Entry> entry;
    if (spriteName.front() != '#') {
        const std::string file = std::string(spriteName) + ".png";
        if (Resources::Exists(file)) {
            if (auto bytes = Resources::LoadBytes(file)) entry = Decode(*bytes);
            if (!entry) ENGINE_LOG_ERROR(kCategory, "{} is not a readable image: {}", file, SDL_GetError());
        }
    }
    const SpriteImage* found = entry ? &entry->image : nullptr;
    // Failures are stored as null too, so a broken file is decoded and logged once.
    images.emplace(std::string(spriteName), std::move(entry));
    return found;
}

bool SpriteImages::AddFromBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (name.empty() || name.front() != '#') {
        ENGINE_LOG_ERROR(kCategory, "Image name \"{}\" must start with #", name);
        return false;
    }
    auto& images = S().images;
    // The first image under a name stays and later bytes are ignored. A null entry does not count,
    // since Find may have recorded a miss before the image was added.
    if (auto it = images.find(name); it != images.end() && it->second) return true;
    auto entry = Decode(bytes);
    if (!entry) {
        ENGINE_LOG_ERROR(kCategory, "Image bytes ({} bytes) do not decode: {}", bytes.size(), SDL_GetError());
        return false;
    }
    // Assigned rather than emplaced, because emplace would leave an existing null entry in place.
    images[name] = std::move(entry);
    detail::ArtChanged();
    return true;
}

bool SpriteImages::AddComposed(const std::string& name, std::string_view base,
                               const std::vector<Layer>& layers) {
    if (name.empty() || name.front() != '#') return false;
    auto& images = S().images;
    if (auto it = images.find(name); it != images.end() && it->second) return true;
    const SpriteImage* under = Find(base);
    if (!under || !under->surface) return false;
    // Draws on a copy, so the base image keeps its own pixels.
    SDL_Surface* out = SDL_ConvertSurfaceFormat(under->surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out) return false;
    for (const Layer& layer : layers) {
        const SpriteImage* picture = Find(layer.sprite);
        // A layer with no picture or no area is skipped and the rest are still drawn.
        if (!picture || !picture->surface || layer.width <= 0 || layer.height <= 0) continue;
        // Blends by alpha, so a layer's transparent pixels let the picture below show through.
        SDL_SetSurfaceBlendMode(picture->surface, SDL_BLENDMODE_BLEND);
        // Positions are cut to whole pixels and sizes rounded: x 10.7 becomes 10, width 20.6
        // becomes 21.
        SDL_Rect to{static_cast<int>(layer.x), static_cast<int>(layer.y),
                    static_cast<int>(layer.width + 0.5f), static_cast<int>(layer.height + 0.5f)};
        SDL_BlitScaled(picture->surface, nullptr, out, &to);
    }
    auto entry = std::make_unique<Entry>();
    // The entry takes over out and will free it.
    entry->image = {out, out->w, out->h, ++S().nextSerial};
    images[name] = std::move(entry);
    detail::ArtChanged();
    return true;
}

// Also drops images added under # names, which have no file to come back from and must be added
// again.
void SpriteImages::ClearCache() {
    detail::ArtChanged();
    S().images.clear();
    S().headerSizes.clear();
}

}  // namespace engine
