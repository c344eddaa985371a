/*
 * Queues hospital bundles, tells which of them this player already has, and shows the running
 * download on the open hospital list. CanDownNextHos and OnClickDownload both turn a table row
 * into a queue item and wake the loader only when nothing is downloading. When a request goes out,
 * Bind ties the current item to its list entry, and progress, success and failure are then drawn
 * through that binding. A failure leads to another try, to the button coming back, or to a wait
 * for the network.
 */
#include "game/startup/DownloadBundleHospital.h"

#include <algorithm>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Null without a config manager or without rows for the current IDWorldMap; both queueing methods
// then do nothing.
const std::vector<HospitalItemData>* Rows() {
    GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
}

bool Listed(const HospitalItemData& row) {
    return std::find(row.ListUser.begin(), row.ListUser.end(), DataLoginUtils::SyncUserId()) !=
           row.ListUser.end();
}

void StartIfIdle() {
    if (DownloadBundleHospital::itemDownloading) return;
    if (DownloadBundleHospital* loader = DownloadBundleHospital::Instance()) loader->CanAutoDownloadBundle();
}

}  // namespace

DownLoadItem DownloadBundleHospital::ItemOf(const HospitalItemData& row) {
    DownLoadItem item;
    item.ID = row.ID;
    item.Name = DownloadBundle::kHospitalBundle + std::to_string(row.ID);
    item.PlayerPrefsKey = FlagKey(row.ID);
    item.IDBundle = row.flagDownload;
    item.Link1 = row.Link1And;
    item.Link2 = row.Link2And;
    item.Link3 = row.Link3And;
    item.timeOut = row.TimeOut;
    item.flagUser = row.flagUser;
    item.UserKeyDownHos = UserKey(row.ID);
    return item;
}

// The stored flag must equal the row's flagDownload, so changing that value in the table makes an
// older download count as missing. A player in ListUser must also hold the row's flagUser number,
// so the listed players can be made to download again without touching the others.
bool DownloadBundleHospital::IsDownloaded(const HospitalItemData& row, bool withFileTest) {
    if (!engine::Prefs::HasKey(FlagKey(row.ID)) ||
        engine::Prefs::GetString(FlagKey(row.ID)) != row.flagDownload)
        return false;
    if (Listed(row) &&
        (!engine::Prefs::HasKey(UserKey(row.ID)) || engine::Prefs::GetInt(UserKey(row.ID)) != row.flagUser))
        return false;
    if (withFileTest) {
        const std::string file = DownloadBundle::kHospitalBundle + std::to_string(row.ID);
        return GameSetting::CheckHaveFile(file);
    }
    return true;
}

void DownloadBundleHospital::CanDownNextHos() {
    const std::vector<HospitalItemData>* rows = Rows();
    if (!rows) return;
    const int level = GameData::OnGetLevel();
    // Walks pairs of neighbours, so the last row serves only as a successor. Writing i + 1 < size
    // rather than i < size - 1 keeps an empty table from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < rows->size(); ++i) {
        const HospitalItemData& row = (*rows)[i];
        const HospitalItemData& next = (*rows)[i + 1];
        // With UnlockLevel 40 and TotalLevel 20 the threshold is 40 + 10 = 50: level 49 skips the
        // row, level 50 passes it. Rows with an ID below 3 never trigger a download of their
        // successor.
        if (row.ID < 3 || level < row.UnlockLevel + row.TotalLevel / 2) continue;
        if (next.flagDownload.empty() || next.ComingSoon != 0 || IsDownloaded(next, false) ||
            dicNeedDown.ContainsKey(next.ID))
            continue;
        dicNeedDown.Add(ItemOf(next));
        StartIfIdle();
        // At most one hospital is queued per call; the next candidate waits for a later one.
        return;
    }
}

void DownloadBundleHospital::OnClickDownload(int id) {
    const std::vector<HospitalItemData>* rows = Rows();
    if (!rows) return;
    for (const HospitalItemData& row : *rows) {
        if (row.ID != id) continue;
        if (IsDownloaded(row, true)) return;
        if (!dicNeedDown.ContainsKey(id)) dicNeedDown.Add(ItemOf(row));
        // Reached for a hospital that was already queued as well, so a click can still wake an
        // idle loader.
        StartIfIdle();
        return;
    }
}

std::string DownloadBundleHospital::ChooseLink(const DownLoadItem& item) {
    // Lets go of the old list entry before a link is chosen; OnRequestSent binds again to the
    // entry of the item then current.
    itemHos.reset();
    return NextMirror(item);
}

void DownloadBundleHospital::SetUINavi(bool isActive, std::vector<NaviItem> entries) {
    listOpen_ = isActive;
    entries_ = std::move(entries);
    if (!isActive) {
        itemHos.reset();
        return;
    }
    // A download may already be running when the list opens, so its entry is bound now instead of
    // at the next request.
    Bind();
}

void DownloadBundleHospital::Bind() {
    if (!listOpen_ || !itemDownloading) return;
    for (const NaviItem& entry : entries_)
        if (entry.Id_itemHos == itemDownloading->ID) {
            itemHos = entry;
            if (auto* b = entry.btnDownload.Get()) b->SetActive(false);
            if (auto* p = entry.objProgress.Get()) p->SetActive(true);
        }
}

void DownloadBundleHospital::ShowButton(bool show) {
    if (!itemHos) return;
    if (auto* b = itemHos->btnDownload.Get()) b->SetActive(show);
    if (auto* p = itemHos->objProgress.Get()) p->SetActive(!show);
}

void DownloadBundleHospital::OnRequestSent(const DownLoadItem&) { Bind(); }

void DownloadBundleHospital::OnRequestFrame(float progress) {
    if (itemHos) OnProgress(progress, itemHos->txtProgress.Get(), itemHos->imgProgress.Get());
}

void DownloadBundleHospital::AfterContinue(const DownLoadItem& item) {
    // The hospital the player stands in takes its bundle at once.
    if (item.ID == GameSetting::IDHospital()) {
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle(item.Name);
    }
    if (itemHos && itemHos->Id_itemHos == item.ID) {
        if (auto* p = itemHos->objProgress.Get()) p->SetActive(false);
        itemHos.reset();
    }
    ReloadUI.Emit(item.ID);
}

void DownloadBundleHospital::OnDownloadError() {
    if (isError) return;
    CorotineDownloadCallback = {};
    isError = true;
    if (GameUtils::CheckHasInternet()) {
        // With a network, an indexDownload of 0, 1 or 2 still allows another try; from 3 on the
        // item is given up and its button returns.
        if (indexDownload <= 2) {
            InvokeActions();  // the same item again, from the next mirror
            return;
        }
        ShowButton(true);
        // StartIfIdle does nothing while an item is current, so clearing it is what lets a later
        // click or showing of the map start the loader again.
        itemDownloading.reset();
        return;
    }
    if (listOpen_) {
        UIController* opener = UIController::Instance();
        if (!opener) return;
        // The popup's callbacks can run long after this method returns, so they hold a handle and
        // check it instead of capturing this.
        engine::Handle<DownloadBundleHospital> self(this);
        opener->InitUIWarning([self](PopWindowsBase* popup) {
            auto* warning = dynamic_cast<WarningController*>(popup);
            if (!warning) return;
            warning->SetTextContent(WarningController::WARNING_TYPE::NO_INTERNET, 0, {});
            // Closing it (its OK) also waits for the network and starts the same hospital again from its
            // first mirror.
            std::function<void()> previous = warning->onHideCallBack;
            // The popup's earlier hide callback is kept and called first, so replacing it does not
            // lose what was already due on closing.
            warning->onHideCallBack = [self, previous] {
                if (previous) previous();
                if (DownloadBundleHospital* loader = self.Get()) {
                    loader->indexDownload = 0;
                    loader->StartRoutine(loader->Reload());
                }
            };
        });
        return;
    }
    // With the list closed the item would stay current for the run: resume once the network is back.
    indexDownload = 0;
    StartRoutine(Reload());
}

}  // namespace game
