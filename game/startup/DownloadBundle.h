#pragma once
// Least form of the content-bundle loader: a loaded bundle is the set of asset names it holds by
// kind, and LoadFile looks one up. Until bundles are downloaded and unpacked, only code (tests, the
// downloads when they come) fills them; a missing bundle finds nothing.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

// Kinds of asset in a bundle.
enum class TypeFileAsset : int { Prefab = 1, SkeletonData = 2, Sprite = 3, AudioClip = 4, SpriteAtlas = 5 };

// A bundle's name index: asset name -> kind.
class AssetBundleData {
public:
    std::map<std::string, TypeFileAsset> names;
    bool Contains(const std::string& name, TypeFileAsset type) const {
        auto it = names.find(name);
        return it != names.end() && it->second == type;
    }
};

// A loaded content bundle; it carries its own index.
class AssetBundle {
public:
    std::string name;
    AssetBundleData index;
};

class DownloadBundle {
public:
    // The sprite `Name` of the bundle's index (`data`, or the bundle's own when `data` is absent);
    // false and an empty sprite when it has none.
    static bool LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                         const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                         engine::Sprite& obj, const std::string& Name);
    // The bundle of that name; nothing is unpacked yet, so its index is empty.
    static std::shared_ptr<AssetBundle> LoadBundle(const std::string& name) {
        auto bundle = std::make_shared<AssetBundle>();
        bundle->name = name;
        return bundle;
    }
};

}  // namespace game
