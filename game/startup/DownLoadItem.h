#pragma once
// One queued content-bundle download, built by whoever queues it; a plain record.
#include <string>

namespace game {

struct DownLoadItem {
    int ID = 0;            // key in its loader's queue
    std::string Name;      // archive "<Name>.zip" in the persistent folder
    std::string IDBundle;  // version flag written under PlayerPrefsKey once unpacked
    std::string PlayerPrefsKey;
    std::string Link1, Link2, Link3;  // mirrors of the same archive
    int timeOut = 0;                  // seconds (hospital loader)
    int flagUser = 0;                 // per-user flag (hospital loader)
    std::string UserKeyDownHos;       // its preference key (hospital loader)
};

// The record shape of one seasonal decoration download.
struct DownLoadItemDecorUI {
    int IDDecorUI = 0;
    std::string Name;
    int FlagDownload = 0;
    std::string LinkDown;
};

}  // namespace game
