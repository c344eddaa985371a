#pragma once
// An ad service for tests, scripted from the test body: each load fills or fails as queued (fills by
// default), a show can be made to fail, and the ad on screen is finished by the test (displayed, reward
// or not, revenue, hidden), its notifications sent in the order the test asks. Notifications of a
// load or a failed show come at the next real-time tick; the test's own calls notify at once.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/Timers.h"

namespace engine {

class ScriptedAds final : public AdService {
public:
    ~ScriptedAds() override;

    void Initialize(const std::string& sdkKey, AdListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(const std::string& unit, AdFormat format) override;
    bool IsAdReady(const std::string& unit) const override { return ready_.count(unit) > 0; }
    void ShowAd(const std::string& unit, const std::string& placement) override;

    // Test script.
    void OnNextLoad(bool fills) { loads_.push_back(fills); }
    void FailNextShow() { failShow_ = true; }
    // Makes a unit ready at once, as a fill would (with its loaded notification).
    void Fill(const std::string& unit, AdFormat format);
    // The ad on screen; false when none.
    bool Showing() const { return showing_; }
    bool Displayed(double revenue = 0.01);
    bool Reward();
    bool Hide();

    std::vector<std::string> loads;  // units asked to load, in order
    std::vector<std::string> shows;  // "unit|placement"
    std::string sdkKey;

private:
    void Later(std::function<void()> fn);
    AdListener listener_;
    bool initialized_ = false;
    std::deque<bool> loads_;
    bool failShow_ = false;
    std::map<std::string, AdFormat> ready_;
    bool showing_ = false;
    AdInfo current_;
    std::vector<TimerHandle> timers_;
};

}  // namespace engine
