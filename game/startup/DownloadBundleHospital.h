#pragma once
// Least form of the hospital-bundle download queue. Nothing is fetched from a network: running the
// queue takes each item from the bundles the game ships (DownloadBundle::LoadBundle), writes the
// bundle file into the persistent folder, stores the item's tag and per-player version under its
// preference keys and rebuilds the open picker's cards; an item the game does not ship fails, and its
// card shows the download button again. Static; main thread only.
#include <map>
#include <optional>
#include <string>

namespace game {

// One queued bundle download.
struct DownLoadItem {
    int ID = 0;
    std::string Name;
    std::string IDBundle;
    std::string PlayerPrefsKey;
    std::string Link1, Link2, Link3;
    int timeOut = 0;
    int flagUser = 0;
    std::string UserKeyDownHos;
};

class DownloadBundleHospital {
public:
    static inline std::map<int, DownLoadItem> dicNeedDown;
    static inline std::optional<DownLoadItem> itemDownloading;

    // Runs the queue, one item after another, unless a download is running.
    static void CanAutoDownloadBundle();
    // Attaches the running download to the picker (nothing runs for long here, so nothing to show).
    static void SetUINavi(bool active) { uiNavi = active; }
    static inline bool uiNavi = false;
};

}  // namespace game
