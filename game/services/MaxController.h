#pragma once
// Least form of the ads mediation wrapper. In the running game no ad is ever ready: a rewarded show
// returns false at once and never calls back, an interstitial shows nothing. Every request is recorded
// with its placement. A test scripts the ads: SetRewardedAdReady(true), then the game's show keeps the
// close callback until CompleteRewardedAd() or FailRewardedAd() delivers it; a shown ad is used up.
// Static; main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class MaxController {
public:
    using CloseCallback = std::function<void(bool completed)>;

    static bool IsRewardedAdReady() { return rewardedReady_; }
    static bool IsInterstitialReady() { return interstitialReady_; }

    // True when an ad was shown; its close callback comes later with whether the reward was earned.
    static bool ShowRewardedAd(const std::string& placement, const std::string& location, CloseCallback onClose) {
        requests.push_back("AdsReward_" + placement + "_" + location);
        lastRewardedClose = onClose;
        if (!rewardedReady_) return false;
        rewardedReady_ = false;
        showing_ = std::move(onClose);
        return true;
    }
    static bool ShowInterstitial(const std::string& location) {
        requests.push_back("AdsInter_" + location);
        if (!interstitialReady_) return false;
        interstitialReady_ = false;
        ++interstitialsShown;
        return true;
    }

    // Test script.
    static void SetRewardedAdReady(bool ready) { rewardedReady_ = ready; }
    static void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    static bool IsRewardedAdShowing() { return static_cast<bool>(showing_); }
    // Closes the shown rewarded ad, reward earned or not; false when none is showing.
    static bool CompleteRewardedAd() { return Close(true); }
    static bool FailRewardedAd() { return Close(false); }
    static void Reset() {
        rewardedReady_ = interstitialReady_ = false;
        showing_ = nullptr;
        lastRewardedClose = nullptr;
        requests.clear();
        interstitialsShown = 0;
    }

    static inline std::vector<std::string> requests;
    static inline int interstitialsShown = 0;
    // The close callback of the latest rewarded request, shown or not: older tests finish it directly.
    static inline CloseCallback lastRewardedClose;

private:
    static bool Close(bool completed) {
        if (!showing_) return false;
        CloseCallback done = std::move(showing_);
        showing_ = nullptr;
        done(completed);
        return true;
    }
    static inline bool rewardedReady_ = false;
    static inline bool interstitialReady_ = false;
    static inline CloseCallback showing_;
};

}  // namespace game
