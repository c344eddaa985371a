#pragma once
// Least form of the ads mediation wrapper: interstitial and rewarded requests are recorded with their
// placement; no ad is ever ready, so a rewarded ad calls nothing back (a test may finish the last one
// through its kept close callback). Static; main thread only.
#include <functional>
#include <string>
#include <vector>

namespace game {

class MaxController {
public:
    static void ShowInterstitial(const std::string& location) { requests.push_back("AdsInter_" + location); }
    static void ShowRewardedAd(const std::string& placement, const std::string& location,
                               std::function<void(bool completed)> onClose) {
        requests.push_back("AdsReward_" + placement + "_" + location);
        lastRewardedClose = std::move(onClose);
    }
    static inline std::vector<std::string> requests;
    static inline std::function<void(bool completed)> lastRewardedClose;
};

}  // namespace game
