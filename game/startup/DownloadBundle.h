#pragma once
// Least form of the content-bundle loader: a loaded bundle is the set of asset names it holds by
// kind, and LoadFile looks one up. Nothing is downloaded or unpacked: a hospital's bundle ("hos" + id)
// holds that hospital's template as the game ships it, and any other bundle is empty unless code
// (tests) fills it.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace game {

// Kinds of asset in a bundle.
enum class TypeFileAsset : int { Prefab = 1, SkeletonData = 2, Sprite = 3, AudioClip = 4, SpriteAtlas = 5 };

// A bundle's name index: asset name -> kind, and where an object template of the index is kept.
class AssetBundleData {
public:
    std::map<std::string, TypeFileAsset> names;
    std::map<std::string, std::string> templatePaths;  // object template name -> its resource path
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
    static constexpr const char* kHospitalBundle = "hos";
    static constexpr const char* kHospitalTemplates = "Prefabs/Hospital/";

    // The sprite `Name` of the bundle's index (`data`, or the bundle's own when `data` is absent);
    // false and an empty sprite when it has none.
    static bool LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                         const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                         engine::Sprite& obj, const std::string& Name);
    // The object template `Name` of the index; false and none when the index does not hold it as an
    // object template or its resource is missing.
    static bool LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                         const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                         std::shared_ptr<const engine::Template>& obj, const std::string& Name);
    // The bundle of that name. "hos" + a hospital id indexes the template "Hospital" + id when the
    // game ships it; other bundles come with an empty index.
    static std::shared_ptr<AssetBundle> LoadBundle(const std::string& name);
};

}  // namespace game
