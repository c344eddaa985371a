/*
 * Opens unpacked asset bundles and queues season-pass bundles for download. A manifest becomes an
 * asset list in LoadBundle, then a per-kind index in LoadConfig, through which the LoadFile
 * overloads find a sprite or a template by name. QueueSeasonPass compares the stored version flag
 * with the schedule's and either sets ShowSeasonPass at once or adds an item to the shared queue.
 * The success and error handlers set that same flag, so a failed download does not hold the season
 * pass back.
 */
#include "game/startup/DownloadBundle.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteImages.h"
#include "game/core/BundleFolder.h"
#include "game/core/GameSetting.h"
#include "game/daily/SeasonPassManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "Bundles";

// A manifest's file name stays below the bundle's own folder.
bool SafeMember(const std::string& bundle, const std::string& file) {
    // For a bundle "hos1" the file must begin with "hos1.d/"; rfind from position 0 tests only the
    // start. Two dots in a row are refused anywhere, even in "a..b.png", as are backslashes.
    const std::string prefix = bundle + ".d/";
    return file.rfind(prefix, 0) == 0 && file.find("..") == std::string::npos &&
           file.find('\\') == std::string::npos;
}

}  // namespace

const std::map<std::string, std::string>* AssetBundleData::MapOf(TypeFileAsset kind) const {
    // Casting const away lets both overloads share one switch. The other overload only takes
    // addresses, and the result is handed back as pointing to const.
    return const_cast<AssetBundleData*>(this)->MapOf(kind);
}

std::map<std::string, std::string>* AssetBundleData::MapOf(TypeFileAsset kind) {
    switch (kind) {
        case TypeFileAsset::Prefab:
            return &listObj;
        case TypeFileAsset::SkeletonData:
            return &listSkeletonData;
        case TypeFileAsset::Sprite:
            return &listSprite;
        case TypeFileAsset::AudioClip:
            return &listAudio;
        case TypeFileAsset::SpriteAtlas:
            return &listSpriteAtlas;
        default:
            return nullptr;
    }
}

std::shared_ptr<AssetBundleData> AssetBundleData::LoadConfig(
    const std::shared_ptr<AssetBundle>& assetBundle) {
    auto data = std::make_shared<AssetBundleData>();
    // A null bundle gives an empty index, not null, so the LoadFile overloads can use the result
    // without a check.
    if (!assetBundle) return data;
    // Kinds in this order; within one, a repeated name ends that kind and the next goes on.
    for (TypeFileAsset kind : {TypeFileAsset::SkeletonData, TypeFileAsset::Sprite, TypeFileAsset::Prefab,
                               TypeFileAsset::AudioClip, TypeFileAsset::SpriteAtlas}) {
        auto& map = *data->MapOf(kind);
        for (const AssetBundle::Asset& asset : assetBundle->assets) {
            if (asset.kind != kind) continue;
            // The first entry of a name is kept. Sprites listed as a, b, a, c index only a and b,
            // because the repeated a ends the sprite pass before c is reached.
            if (!map.emplace(asset.name, asset.file).second) break;
        }
    }
    return data;
}

std::shared_ptr<AssetBundle> DownloadBundle::LoadBundle(const std::string& bundlename) {
    // The name is joined to folder paths and may be used in a rename below, so an empty name, a
    // slash or ".." is turned away before any file is touched.
    if (bundlename.empty() || bundlename.find('/') != std::string::npos ||
        bundlename.find("..") != std::string::npos)
        return nullptr;
    const std::string folder = BundleFolder();
    const std::string path = engine::Files::Combine(folder, bundlename);
    // Older saves kept their bundles beside the save's own files: such a bundle moves in on first use.
    const std::string legacy = engine::Files::Combine(engine::Files::PersistentDataPath(), bundlename);
    // A manifest already in the bundle folder wins; the older copy is then left where it is.
    if (!engine::Files::Exists(path) && engine::Files::Exists(legacy)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::filesystem::rename(legacy, path, ec);
        // The asset folder follows only if its manifest moved. These calls report through ec
        // instead of throwing, and a failure is only logged: the check below then decides by
        // whether a manifest is at the new path.
        if (!ec) std::filesystem::rename(legacy + ".d", path + ".d", ec);
        if (ec)
            ENGINE_LOG_WARNING(kCategory, "{}: cannot move into {}: {}", bundlename, folder, ec.message());
    }
    if (!engine::Files::Exists(path)) return nullptr;
    const auto text = engine::Files::ReadText(path);
    if (!text) return nullptr;
    try {
        // A parse error, a missing field or a field of the wrong type throws, and the catch below
        // gives up the whole bundle. A refused file path, by contrast, costs only its own asset.
        const engine::Json manifest = engine::Json::parse(*text);
        auto bundle = std::make_shared<AssetBundle>();
        bundle->name = bundlename;
        for (const engine::Json& entry : manifest.at("assets")) {
            AssetBundle::Asset asset;
            asset.name = entry.at("name").get<std::string>();
            // The number is not checked. An unknown kind stays in the asset list, but LoadConfig
            // passes over it because it matches none of the five kinds it indexes.
            asset.kind = static_cast<TypeFileAsset>(entry.at("kind").get<int>());
            const std::string file = entry.at("file").get<std::string>();
            if (!SafeMember(bundlename, file)) {
                ENGINE_LOG_WARNING(kCategory, "{}: asset file {} refused", bundlename, file);
                continue;
            }
            asset.file = engine::Files::Combine(folder, file);
            bundle->assets.push_back(std::move(asset));
        }
        return bundle;
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "{} unreadable: {}", bundlename, e.what());
        return nullptr;
    }
}

bool DownloadBundle::LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                              const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                              engine::Sprite& obj, const std::string& Name) {
    // Cleared first so that a failed lookup cannot leave the caller's earlier sprite in place.
    // When an index is passed in, the bundle serves only to name itself in the warning; without
    // one, the index is rebuilt on every call.
    obj = {};
    const std::shared_ptr<AssetBundleData> index = data ? data : AssetBundleData::LoadConfig(bundle);
    const auto* map = index->MapOf(typeFileAsset);
    if (typeFileAsset != TypeFileAsset::Sprite || !map || !map->count(Name)) return false;
    // The bundle's own image, under a name of its file: the bare name would find the built-in art (or a
    // placeholder), and art that only a served bundle carries would never show.
    const std::string& file = map->at(Name);
    const std::string key = "#bundle:" + file;
    int width = 0, height = 0;
    // When the image is already registered under this key, its file is not read again.
    if (!engine::SpriteImages::SizeOf(key, width, height)) {
        const auto bytes = engine::Files::ReadBytes(file);
        if (!bytes || !engine::SpriteImages::AddFromBytes(key, *bytes)) {
            ENGINE_LOG_WARNING(kCategory, "{}: sprite {} has no readable image", bundle ? bundle->name : "",
                               Name);
            // The index does hold the name, so the result is still true and the sprite falls back
            // to the bare name. True therefore does not prove that the bundle's image was loaded.
            obj = engine::Sprite::Named(Name);
            return true;
        }
    }
    obj = engine::Sprite::Named(key);
    return true;
}

bool DownloadBundle::LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                              const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                              std::shared_ptr<const engine::Template>& obj, const std::string& Name) {
    obj.reset();
    const std::shared_ptr<AssetBundleData> index = data ? data : AssetBundleData::LoadConfig(bundle);
    const auto* map = index->MapOf(typeFileAsset);
    if (typeFileAsset != TypeFileAsset::Prefab || !map) return false;
    auto it = map->find(Name);
    if (it == map->end()) return false;
    // The file is read and parsed on each call, with no cache here. Unlike the sprite overload, an
    // unreadable file makes the result false.
    const auto text = engine::Files::ReadText(it->second);
    if (!text) return false;
    try {
        obj = engine::Templates::FromJson(engine::Json::parse(*text), Name);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "template {} unreadable: {}", Name, e.what());
        obj.reset();
    }
    return obj != nullptr;
}

void DownloadBundle::QueueSeasonPass(const BundleSchedule& season) {
    const std::string key = FlagKey(season.id_bundle);
    // A bundle id of 0 means there is nothing to fetch. Otherwise the stored flag must equal the
    // schedule's: with "v1" stored and "v2" scheduled, the bundle is queued again.
    if (season.id_bundle == 0 || engine::Prefs::GetString(key) == season.flag_download) {
        SeasonPassManager::ShowSeasonPass = true;
        return;
    }
    // The old flag goes before the download starts, so an interrupted update is not taken for a
    // finished one; the new flag is written only once the archive is unpacked.
    engine::Prefs::DeleteKey(key);
    DownLoadItem item;
    // The queue key is the schedule's id, while the archive name and the flag key use the bundle
    // id. Bundle 7 gives "seasonpass7" and "SeasonPassDownload7".
    item.ID = season.id;
    item.Name = "seasonpass" + std::to_string(season.id_bundle);
    item.PlayerPrefsKey = key;
    item.IDBundle = season.flag_download;
    item.Link1 = season.link_download;
    dicNeedDown.Add(item);
    // An item without a link stays queued but does not start the loader.
    if (!item.Link1.empty())
        if (DownloadBundle* loader = Instance()) loader->CanAutoDownloadBundle();
}

void DownloadBundle::OnSucceeded(const DownLoadItem&) { SeasonPassManager::ShowSeasonPass = true; }

void DownloadBundle::OnDownloadError() {
    // Once isError is set, further error reports are ignored. No retry is scheduled here; the
    // current item is dropped and the season pass shows without its bundle.
    if (isError) return;
    CorotineDownloadCallback = {};
    isError = true;
    SeasonPassManager::ShowSeasonPass = true;
    itemDownloading.reset();
}

}  // namespace game
