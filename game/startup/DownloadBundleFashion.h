#pragma once
// The persistent loader of the wardrobe bundle ("fashion", in the archive named after the wardrobe
// row's id). It rotates over the row's three mirrors; a success reloads the wardrobe tables and
// bundle and dresses the shared nurse model again. A failed download stays current and is tried again
// once the network is back (after a pause when it failed with a network).
#include "game/startup/BundleLoader.h"

namespace game {

class DownloadBundleFashion : public BundleLoader<DownloadBundleFashion> {
public:
    static constexpr const char* kFlagKey = "DownloadBundleFashion";
    static constexpr const char* kBundle = "fashion";
    static constexpr float kRetryPauseSeconds = 60;

    const char* TypeName() const override { return "DownloadBundleFashion"; }

    static bool IsDownloaded();
    // Where the map asks for the wardrobe bundle: queues it unless it is here, and starts an idle loader.
    static void CanDownLoadFashion();

protected:
    std::string ChooseLink(const DownLoadItem& item) override;
    float TimeOutSeconds(const DownLoadItem&) const override { return 300; }
    void OnSucceeded(const DownLoadItem&) override { indexDownload = 0; }
    void AfterSucceeded(const DownLoadItem&) override;
    void OnDownloadError() override;
};

// Shared by the loaders whose failed item stays current: waits for the network to come back (or,
// when the failure came with a network, for a pause first), then resumes the queue from Link1.
engine::Routine RetryWhenNetworkBack(float pauseSeconds, std::function<void()> resume);

}  // namespace game
