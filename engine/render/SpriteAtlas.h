#pragma once
// Sprites grouped under a resource path. The atlas resource ("<path>.json", optional) lists its
// sprites: {"sprites": ["hair_01", "hair_02"]} or {"sprites": {"hair_01": {"size": [64, 64]}}}; an entry
// {"7": {"image": "Sprites/Parts/hair_7"}} gives that resource's sprite under the name "7".
// GetSprite gives a sprite for any name, listed or not, so missing data still draws.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // Cached by path; never null.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view resourcePath);
    static void ClearCache();

    const std::string& path() const { return path_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::vector<Sprite>& sprites() const { return sprites_; }
    bool Has(std::string_view name) const;
    Sprite GetSprite(std::string_view name) const;

    explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
    std::vector<Sprite> sprites_;
    std::vector<std::pair<std::string, std::size_t>> aliases_;  // name -> index in sprites_
};

}  // namespace engine
