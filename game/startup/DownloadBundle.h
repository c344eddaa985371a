#pragma once
// Content bundles and the season-pass bundle loader. A bundle is a data-only file unpacked from a
// downloaded archive into the persistent folder: "<name>" is its manifest (each asset's name, kind
// and file) and its asset files sit below "<name>.d/". LoadBundle reads a manifest, LoadConfig builds
// the name index by kind, LoadFile looks a named asset of one kind up. DownloadBundle itself is the
// persistent loader of season-pass bundles (BundleLoader.h); its queue uses Link1 only, and a
// success or a failure lets the season pass show.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "game/startup/BundleLoader.h"

namespace game {

// Kinds of asset in a bundle (0: none).
enum class TypeFileAsset : int {
    None = 0,
    Prefab = 1,
    SkeletonData = 2,
    Sprite = 3,
    AudioClip = 4,
    SpriteAtlas = 5
};

// One loaded bundle: its name, the folder its files are in and its manifest's assets in file order.
class AssetBundle {
public:
    struct Asset {
        std::string name;
        TypeFileAsset kind = TypeFileAsset::None;
        std::string file;  // absolute path of the asset's file
    };
    std::string name;
    std::vector<Asset> assets;
};

// The name index of a bundle: one map per kind, asset name -> the asset's file.
class AssetBundleData {
public:
    std::map<std::string, std::string> listSkeletonData;
    std::map<std::string, std::string> listSprite;
    std::map<std::string, std::string> listObj;
    std::map<std::string, std::string> listAudio;
    std::map<std::string, std::string> listSpriteAtlas;

    // The map of a kind; null for none or an unknown kind.
    const std::map<std::string, std::string>* MapOf(TypeFileAsset kind) const;
    std::map<std::string, std::string>* MapOf(TypeFileAsset kind);
    static std::shared_ptr<AssetBundleData> LoadConfig(const std::shared_ptr<AssetBundle>& assetBundle);
};

// The season-pass queue item source: a schedule reply's bundle fields.
struct BundleSchedule {
    int id = 0;
    int id_bundle = 0;
    std::string flag_download;
    std::string link_download;
};

class DownloadBundle : public BundleLoader<DownloadBundle> {
public:
    static constexpr const char* kHospitalBundle = "hos";

    const char* TypeName() const override { return "DownloadBundle"; }

    // The bundle file persistent folder + "/" + `name`, loaded; null when it is missing or unreadable.
    static std::shared_ptr<AssetBundle> LoadBundle(const std::string& bundlename);
    // The sprite `Name` of the index (built for this lookup when `data` is null); false and an empty
    // sprite when the index holds no sprite of that name.
    static bool LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                         const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                         engine::Sprite& obj, const std::string& Name);
    // The object template `Name` read from the bundle's file; false and none when absent or unreadable.
    static bool LoadFile(const std::shared_ptr<AssetBundle>& bundle,
                         const std::shared_ptr<AssetBundleData>& data, TypeFileAsset typeFileAsset,
                         std::shared_ptr<const engine::Template>& obj, const std::string& Name);

    // A season schedule reply whose window has begun: shows the season pass when its bundle is not
    // needed or already here, else queues it (deleting its old flag) and starts the queue when it has
    // a link.
    static void QueueSeasonPass(const BundleSchedule& season);
    static std::string FlagKey(int idBundle) { return "SeasonPassDownload" + std::to_string(idBundle); }

protected:
    void OnSucceeded(const DownLoadItem&) override;
    void OnDownloadError() override;
};

}  // namespace game
