/*
 * Keeps the fashion bundle in step with the version flag in the game configuration.
 * CanDownLoadFashion queues the bundle when the flag or the file does not match, AfterSucceeded
 * puts the new content to use, and OnDownloadError schedules another attempt through
 * RetryWhenNetworkBack.
 */
#include "game/startup/DownloadBundleFashion.h"

#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/popups/UIController.h"
#include "game/profile/McFashions.h"
#include "game/profile/TableFashions.h"
#include "game/startup/DownloadBundle.h"

namespace game {

engine::Routine RetryWhenNetworkBack(float pauseSeconds, std::function<void()> resume) {
    // The pause applies only when the network is up, so a failure with another cause is not
    // retried at once. When it is down, the wait below provides the delay.
    if (GameUtils::CheckHasInternet()) co_await engine::WaitForSecondsRealtime(pauseSeconds);
    co_await engine::WaitUntil([] { return GameUtils::CheckHasInternet(); });
    resume();
}

bool DownloadBundleFashion::IsDownloaded() {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || !engine::Prefs::HasKey(kFlagKey)) return false;
    // Both tests are needed: a matching flag alone would miss a bundle file that has since been
    // deleted.
    return engine::Prefs::GetString(kFlagKey) == config->tableFashions.flagDownload &&
           GameSetting::CheckHaveFile(kBundle);
}

void DownloadBundleFashion::CanDownLoadFashion() {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || IsDownloaded()) return;
    const FashionData& row = config->tableFashions;
    DownLoadItem item;
    // Keyed by the row's id, the key its success removes (a fixed key would never leave the queue).
    item.ID = row.ID;
    item.Name = DownloadBundle::kHospitalBundle + std::to_string(row.ID);
    item.PlayerPrefsKey = kFlagKey;
    item.IDBundle = row.flagDownload;
    item.Link1 = row.Link1And;
    item.Link2 = row.Link2And;
    item.Link3 = row.Link3And;
    dicNeedDown.Add(item);
    if (!itemDownloading)
        if (DownloadBundleFashion* loader = Instance()) loader->CanAutoDownloadBundle();
}

std::string DownloadBundleFashion::ChooseLink(const DownLoadItem& item) { return NextMirror(item); }

void DownloadBundleFashion::AfterSucceeded(const DownLoadItem&) {
    ConnectDB::LoadDataFashion();
    // The old index points at the previous bundle's files, so it is dropped before the new bundle
    // is loaded. LoadBundle may return null here.
    GameSetting::assetDataFashion.reset();
    GameSetting::assetBundleFashion = DownloadBundle::LoadBundle(kBundle);
    if (UIController* opener = UIController::Instance())
        if (McFashions* model = opener->_McFashions.Get()) model->LoadIndexSkin(false, 0, 0);
}

void DownloadBundleFashion::OnDownloadError() {
    if (isError) return;
    CorotineDownloadCallback = {};
    isError = true;
    // The wait may outlast the loader, so the routine holds a handle and does nothing if the
    // loader is gone.
    engine::Handle<DownloadBundleFashion> self(this);
    StartRoutine(RetryWhenNetworkBack(kRetryPauseSeconds, [self] {
        if (DownloadBundleFashion* loader = self.Get()) {
            loader->indexDownload = 0;
            InvokeActions();
        }
    }));
}

}  // namespace game
