#include "game/startup/DownloadBundle.h"

namespace game {

bool DownloadBundle::LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                              const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                              engine::Sprite& obj, const std::string& Name) {
    obj = {};
    const AssetBundleData* index = data ? data.get() : (bundle ? &bundle->index : nullptr);
    if (!index || !index->Contains(Name, typeFileAsset)) return false;
    obj = engine::Sprite::Named(Name);
    return true;
}

}  // namespace game
