#pragma once
// The ad service of a desktop build: it never shows a real ad. A unit fills a moment (real time) after
// it is asked to load; a show opens the service's own panel above everything ("Sandbox ad", the kind,
// the placement, a real-time countdown and one button under "Panel": "BtnClose"). A rewarded ad runs
// 5 s: closing before the end is a skip (hidden without reward); at the end the reward is reported
// and the button closes it. An interstitial runs 3 s and can be closed after 1 s; it has no reward.
// Revenue is reported at display: a small fixed amount from the network "Sandbox". Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"

namespace engine {

class GameObject;

class SandboxAds final : public AdService {
public:
    static constexpr const char* kPanel = "Moulds/Platform/SandboxAd";
    static constexpr const char* kTitle = "Sandbox ad";
    static constexpr const char* kNetwork = "Sandbox";
    static constexpr float kFillDelay = 1;
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;
    static constexpr float kInterstitialClosableAfter = 1;
    static constexpr double kRevenue = 0.002;

    explicit SandboxAds(std::string panel = kPanel, float fillDelay = kFillDelay);
    ~SandboxAds() override;

    void Initialize(const std::string& sdkKey, AdListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(const std::string& unit, AdFormat format) override;
    bool IsAdReady(const std::string& unit) const override;
    void ShowAd(const std::string& unit, const std::string& placement) override;

    // The open panel, else null.
    GameObject* panel() const;

private:
    struct Showing {
        AdInfo info;
        float elapsed = 0;
        bool rewarded = false;
    };
    void Later(float delay, std::function<void()> fn);
    void Tick();
    void Refresh();
    void Close();

    std::string panelPath_;
    float fillDelay_;
    AdListener listener_;
    bool initialized_ = false;
    std::map<std::string, AdFormat> ready_;
    std::map<std::string, bool> loading_;
    Handle<GameObject> panel_;
    Showing showing_;
    TimerHandle ticker_;
    std::vector<TimerHandle> timers_;
};

}  // namespace engine
