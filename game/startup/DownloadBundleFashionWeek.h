#pragma once
// The persistent loader of the fashion week's art ("FashionWeek" + bundle id). Link1 only; a failed
// download stays current and is tried again once the network is back.
#include "game/startup/BundleLoader.h"
#include "game/startup/DownloadBundle.h"

namespace game {

class DownloadBundleFashionWeek : public BundleLoader<DownloadBundleFashionWeek> {
public:
    static constexpr float kRetryPauseSeconds = 60;

    const char* TypeName() const override { return "DownloadBundleFashionWeek"; }

    static std::string FlagKey(int idBundle) { return "FashionWeekDownLoad" + std::to_string(idBundle); }
    // A fashion-week schedule reply whose window has begun: marks it showable when its bundle is not
    // needed or already here, else queues it (deleting its old flag) and starts when it has a link.
    static void QueueFashionWeek(const BundleSchedule& week);

protected:
    void OnDownloadError() override;
};

}  // namespace game
