#pragma once
// The platform's ad-mediation service as the game sees it: started with its key, then ad units loaded,
// asked whether they are ready and shown with a placement. What happens comes back through the
// listener's notifications (loaded, load failed, displayed, display failed, clicked, hidden, reward
// received, revenue paid), always on the main thread and never inside the call that caused them. One
// service is installed for the process (Ads::Install); a desktop build has no ad network, so the
// sandbox service stands in (it never shows a real ad), and tests install a scripted one.
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1 };
const char* FormatName(AdFormat format);  // "INTER", "REWARDED"

struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // in USD
};

struct AdListener {
    std::function<void()> onInitialized;
    std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
    std::function<void(const std::string& unit, const std::string& error)> onLoadFailed;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(const AdInfo&, const std::string& error)> onDisplayFailed;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onHidden;
    std::function<void(const AdInfo&)> onReceivedReward;
    std::function<void(const AdInfo&)> onRevenuePaid;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& sdkKey, AdListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LoadAd(const std::string& unit, AdFormat format) = 0;
    virtual bool IsAdReady(const std::string& unit) const = 0;
    // A unit that is not ready, or a show while another ad is on screen, reports a display failure.
    virtual void ShowAd(const std::string& unit, const std::string& placement) = 0;
};

class Ads {
public:
    static AdService& Service();  // a sandbox service when none was installed
    static void Install(std::unique_ptr<AdService> service);
    static void Reset();
};

}  // namespace engine
