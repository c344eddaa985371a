/*
 * Decides whether a fashion week can be shown at once or must wait for its art, and keeps a failed
 * download current until the network returns.
 */
#include "game/startup/DownloadBundleFashionWeek.h"

#include "game/events/DataFashionWeek.h"
#include "game/startup/DownloadBundleFashion.h"

namespace game {

void DownloadBundleFashionWeek::QueueFashionWeek(const BundleSchedule& week) {
    const std::string key = FlagKey(week.id_bundle);
    if (week.id_bundle == 0 || engine::Prefs::GetString(key) == week.flag_download) {
        DataFashionWeek::ShowFashinWeek = true;
        return;
    }
    engine::Prefs::DeleteKey(key);
    DownLoadItem item;
    item.ID = week.id;
    item.Name = "FashionWeek" + std::to_string(week.id_bundle);
    item.PlayerPrefsKey = key;
    item.IDBundle = week.flag_download;
    item.Link1 = week.link_download;
    dicNeedDown.Add(item);
    // An item without a link still joins the queue, but nothing is started for it here.
    if (!item.Link1.empty())
        if (DownloadBundleFashionWeek* loader = Instance()) loader->CanAutoDownloadBundle();
}

void DownloadBundleFashionWeek::OnDownloadError() {
    // While isError is set, further reports stop here, so one failure starts a single retry
    // routine.
    if (isError) return;
    CorotineDownloadCallback = {};
    isError = true;
    StartRoutine(RetryWhenNetworkBack(kRetryPauseSeconds, [] { InvokeActions(); }));
}

}  // namespace game
