#pragma once
// The persistent loader of hospital bundles ("hos" + id, hospitals above 3). Beyond the shared queue
// it rotates over the item's three mirrors, retries a failed item twice with a network, shows the
// download on the hospital list's entry while the list is open, warns when the network is gone, and
// resumes once it is back. It also decides when a hospital is queued: half-way through the hospital
// before it, and from the list's download button.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "game/map/TableHospitals.h"
#include "game/startup/BundleLoader.h"

namespace game {

class DownloadBundleHospital : public BundleLoader<DownloadBundleHospital> {
public:
    // What the hospital list shows of one hospital's download.
    struct NaviItem {
        int Id_itemHos = 0;
        engine::Handle<engine::Text> txtProgress;
        engine::Handle<engine::Image> imgProgress;
        engine::Handle<engine::GameObject> btnDownload, objProgress;
    };

    const char* TypeName() const override { return "DownloadBundleHospital"; }

    // The hospital list opened (true, with its entries) or went (false).
    void SetUINavi(bool isActive, std::vector<NaviItem> entries = {});
    // Raised with a hospital id once its bundle is here; the list's entries redraw on it.
    static inline engine::Signal<int> ReloadUI;

    // The item of a hospital row.
    static DownLoadItem ItemOf(const HospitalItemData& row);
    // The row's bundle is here for this player (per-user flag included); with the file test, its
    // bundle file too.
    static bool IsDownloaded(const HospitalItemData& row, bool withFileTest);
    // Each showing of the map: queues the hospital after the one the player is half-way through.
    static void CanDownNextHos();
    // The list's download button of hospital `id`: queues it unless it is here, and starts an idle
    // loader.
    static void OnClickDownload(int id);

    static std::string FlagKey(int id) { return "DownloadBundleHos" + std::to_string(id); }
    static std::string UserKey(int id) { return "UserIDBundleHos" + std::to_string(id); }

protected:
    std::string ChooseLink(const DownLoadItem& item) override;
    float TimeOutSeconds(const DownLoadItem& item) const override {
        return item.timeOut > 0 ? item.timeOut : 60.f;
    }
    void OnRequestSent(const DownLoadItem& item) override;
    void OnRequestFrame(float progress) override;
    // Only an archive that passed its check ends the mirror rotation; a refused one counts as a try.
    void OnSucceeded(const DownLoadItem&) override { indexDownload = 0; }
    void AfterContinue(const DownLoadItem& item) override;
    void OnDownloadError() override;

private:
    void Bind();
    void ShowButton(bool show);
    bool listOpen_ = false;
    std::vector<NaviItem> entries_;
    std::optional<NaviItem> itemHos;
};

}  // namespace game
