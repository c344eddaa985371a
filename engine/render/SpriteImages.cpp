#include "engine/render/SpriteImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Render";

struct Entry {
    SpriteImage image;
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        if (image.surface) SDL_FreeSurface(image.surface);
    }
};

struct State {
    // Null entries remember names without a file.
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> images;
    std::uint64_t nextSerial = 0;
};

State& S() {
    static State s;
    return s;
}

std::unique_ptr<Entry> Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->image = {rgba, rgba->w, rgba->h, ++S().nextSerial};
    return entry;
}

}  // namespace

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
            if (!entry) ENGINE_LOG_ERROR(kCategory, "{} is not a readable image: {}", file, IMG_GetError());
        }
    }
    const SpriteImage* found = entry ? &entry->image : nullptr;
    images.emplace(std::string(spriteName), std::move(entry));
    return found;
}

bool SpriteImages::AddFromBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (name.empty() || name.front() != '#') {
        ENGINE_LOG_ERROR(kCategory, "Image name \"{}\" must start with #", name);
        return false;
    }
    auto& images = S().images;
    if (auto it = images.find(name); it != images.end() && it->second) return true;
    auto entry = Decode(bytes);
    if (!entry) {
        ENGINE_LOG_ERROR(kCategory, "Image bytes ({} bytes) do not decode: {}", bytes.size(), IMG_GetError());
        return false;
    }
    images[name] = std::move(entry);
    return true;
}

void SpriteImages::ClearCache() { S().images.clear(); }

}  // namespace engine
