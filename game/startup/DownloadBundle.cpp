#include "game/startup/DownloadBundle.h"

#include <cctype>

namespace game {
namespace {

const AssetBundleData* IndexOf(const std::shared_ptr<AssetBundle>& bundle,
                               const std::shared_ptr<AssetBundleData>& data) {
    return data ? data.get() : (bundle ? &bundle->index : nullptr);
}

// The hospital id of a bundle named "hos" + the id, or 0.
int HospitalOf(const std::string& name) {
    const std::string prefix = DownloadBundle::kHospitalBundle;
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::string digits = name.substr(prefix.size());
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    const int id = std::stoi(digits);
    return std::to_string(id) == digits ? id : 0;
}

}  // namespace

bool DownloadBundle::LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                              const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                              engine::Sprite& obj, const std::string& Name) {
    obj = {};
    const AssetBundleData* index = IndexOf(bundle, data);
    if (!index || !index->Contains(Name, typeFileAsset)) return false;
    obj = engine::Sprite::Named(Name);
    return true;
}

bool DownloadBundle::LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                              const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                              std::shared_ptr<const engine::Template>& obj, const std::string& Name) {
    obj.reset();
    const AssetBundleData* index = IndexOf(bundle, data);
    if (typeFileAsset != TypeFileAsset::Prefab || !index || !index->Contains(Name, typeFileAsset)) return false;
    auto path = index->templatePaths.find(Name);
    if (path == index->templatePaths.end() || !engine::Templates::Exists(path->second)) return false;
    obj = engine::Templates::Load(path->second);
    return obj != nullptr;
}

std::shared_ptr<AssetBundle> DownloadBundle::LoadBundle(const std::string& name) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name = name;
    if (const int hospital = HospitalOf(name)) {
        const std::string asset = "Hospital" + std::to_string(hospital);
        const std::string path = kHospitalTemplates + asset;
        if (engine::Templates::Exists(path)) {
            bundle->index.names[asset] = TypeFileAsset::Prefab;
            bundle->index.templatePaths[asset] = path;
        }
    }
    return bundle;
}

}  // namespace game
