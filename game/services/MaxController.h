#pragma once
// Least form of the ads mediation wrapper: interstitial requests are recorded with their placement;
// no ad is ever ready. Static; main thread only.
#include <string>
#include <vector>

namespace game {

class MaxController {
public:
    static void ShowInterstitial(const std::string& location) { requests.push_back("AdsInter_" + location); }
    static inline std::vector<std::string> requests;
};

}  // namespace game
