#pragma once
// The game's ads over the mediation service (engine::Ads): one interstitial unit and one rewarded
// unit, each reloaded after use and retried with a growing back-off after a failed load; the game is
// muted while a rewarded video plays; each rewarded show calls back its own screen once, with whether
// the reward was earned; every step and every ad's revenue is reported to the analytics layers.
// Started once by the menu's start sequence (DoInit). Static state for the app run; main thread
// only, notifications included. Tests of the screens may script readiness and the close directly
// (the script below); the ad service itself is scripted by engine::ScriptedAds.
#include <functional>
#include <string>
#include <vector>

namespace game {

class MaxController {
public:
    using CloseCallback = std::function<void(bool completed)>;

    // Deployment settings.
    static inline std::string SdkKey =
        "SandboxSdkKey_0000000000000000000000000000000000000000000000000000000000000000000000";
    static inline std::string InterstitialUnitId = "0000000000000001";
    static inline std::string RewardedUnitId = "0000000000000002";
    static inline std::string AdPlatformName = "Sandbox Mediation";
    static inline std::string AttributionSource = "sandbox_mediation";

    // Starts the service once; its units load when it has started.
    static void DoInit();
    static void LoadInterstitial();
    static void LoadRewardedAd();
    // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
    static float RetryDelay(int failures);

    static bool IsRewardedAdReady();
    static bool IsInterstitialReady();
    // True when an ad was shown; `onClose` then comes once, with whether the reward was earned (false
    // at once when the ad could not be displayed). False, and no callback, when none was ready.
    static bool ShowRewardedAd(const std::string& placement, const std::string& location,
                               CloseCallback onClose);
    static bool ShowInterstitial(const std::string& location);

    static void MuteSoundWhenShowAds();
    static void UnMuteSoundWhenCloseAds();

    static inline std::string RewardVideAdPlace = "Default";
    static inline std::string locationReward;
    static inline std::string LocationInster;
    static inline int interstitialRetryAttempt = 0;
    static inline int rewardedRetryAttempt = 0;
    static inline float cacheVolume = 1;

    // Test script of the screens: a rewarded ad made ready here is shown without the service, and
    // closed by CompleteRewardedAd or FailRewardedAd; a scripted interstitial is shown once.
    static void SetRewardedAdReady(bool ready) { rewardedReady_ = ready; }
    static void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    static bool IsRewardedAdShowing() { return static_cast<bool>(showing_); }
    static bool CompleteRewardedAd() { return Close(true); }
    static bool FailRewardedAd() { return Close(false); }
    // Back to a fresh run: the script, the counters and every pending callback.
    static void Reset();

    // Every request with its placement ("AdsReward_<placement>_<location>", "AdsInter_<location>").
    static inline std::vector<std::string> requests;
    static inline int interstitialsShown = 0;
    // The close callback of the latest rewarded request, shown or not: older tests finish it directly.
    static inline CloseCallback lastRewardedClose;

private:
    static bool Close(bool completed);
    static inline bool rewardedReady_ = false;
    static inline bool interstitialReady_ = false;
    static inline CloseCallback showing_;
};

}  // namespace game
