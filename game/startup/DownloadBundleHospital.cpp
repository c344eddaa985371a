#include "game/startup/DownloadBundleHospital.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/map/MapNaviItemController.h"
#include "game/startup/DownloadBundle.h"

namespace game {

void DownloadBundleHospital::CanAutoDownloadBundle() {
    if (itemDownloading) return;
    while (!dicNeedDown.empty()) {
        itemDownloading = dicNeedDown.begin()->second;
        dicNeedDown.erase(dicNeedDown.begin());
        const DownLoadItem item = *itemDownloading;
        const auto bundle = DownloadBundle::LoadBundle(item.Name);
        const bool shipped = bundle && !bundle->index.names.empty();
        const std::string file = engine::Files::PersistentDataPath() + "/" + item.Name;
        if (shipped && engine::Files::WriteText(file, item.Name + "\n")) {
            engine::Prefs::SetString(item.PlayerPrefsKey, item.IDBundle);
            engine::Prefs::SetInt(item.UserKeyDownHos, item.flagUser);
            itemDownloading.reset();
            MapNaviItemController::ReloadUI(item.ID);
        } else {
            engine::Log::Warning("Download", "bundle " + item.Name + " is not available");
            itemDownloading.reset();
            MapNaviItemController::DownloadError(item.ID);
        }
    }
}

}  // namespace game
