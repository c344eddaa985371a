/*
 * Builds atlases from JSON resources and shares each one through a cache keyed by path. Load fills
 * the sprite list, plus an alias table for entries that show another resource's picture under
 * their own name. Lookups by name try the aliases first, then the sprites' own names, and
 * GetSprite finally makes a sprite from the name alone.
 */
#include "engine/render/SpriteAtlas.h"

#include <map>

#include "engine/io/Files.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    // Stays empty when the resource is missing or malformed. It is cached all the same, so the
    // file is not tried again until ClearCache.
    auto atlas = std::make_shared<SpriteAtlas>(std::string(resourcePath));
    if (auto json = Resources::LoadJson(resourcePath);
        json && json->is_object() && json->contains("sprites")) {
        const Json& sprites = (*json)["sprites"];
        if (sprites.is_array()) {
            for (const auto& n : sprites)
                if (n.is_string()) atlas->sprites_.push_back(Sprite::Named(n.get<std::string>()));
        } else if (sprites.is_object()) {
            for (auto it = sprites.begin(); it != sprites.end(); ++it) {
                const Json& v = it.value();
                // An entry may draw another resource's picture under its own name.
                const bool aliased = v.is_object() && v.contains("image") && v["image"].is_string();
                Sprite s = Sprite::Named(aliased ? v["image"].get<std::string>() : it.key());
                // Taken before the push_back below, so the size is the index this sprite is about
                // to get: 2 for the third entry.
                if (aliased) atlas->aliases_.emplace_back(it.key(), atlas->sprites_.size());
                // A size in the atlas wins over the one Sprite::Named found. Anything but two
                // numbers is ignored and the found size stays.
                if (v.is_object() && v.contains("size") && v["size"].is_array() && v["size"].size() == 2 &&
                    v["size"][0].is_number() && v["size"][1].is_number())
                    s.size = {v["size"][0].get<float>(), v["size"][1].get<float>()};
                atlas->sprites_.push_back(std::move(s));
            }
        }
    }
    cache[std::string(resourcePath)] = atlas;
    return atlas;
}

// Atlases still held by callers live on through their shared_ptr; the next Load builds a new one.
void SpriteAtlas::ClearCache() { Cache().clear(); }

bool SpriteAtlas::Has(std::string_view name) const {
    for (const auto& [alias, index] : aliases_)
        if (alias == name) return true;
    for (const Sprite& s : sprites_)
        if (s.name == name) return true;
    return false;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    // An aliased sprite keeps the name of the picture it draws, so the alias can be found only
    // through this table.
    for (const auto& [alias, index] : aliases_)
        if (alias == name) return sprites_[index];
    for (const Sprite& s : sprites_)
        if (s.name == name) return s;
    return Sprite::Named(name);
}

}  // namespace engine
