/*
 * Runs the interstitial and rewarded ads through the ad service and reports what became of them.
 * DoInit hands the service a listener, and its notifications drive the rest: loads follow
 * initialization, a hidden ad or a failed display, while failed loads go through Retry. A rewarded
 * show parks its callback in AdsRun, and the hidden or display-failed notification takes it out
 * through FinishVideo, which also gives the sound back. Readiness set by the test script is looked
 * at before the service and leaves AdsRun untouched.
 */
#include "game/services/MaxController.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdService.h"
#include "engine/attribution/AttributionService.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/io/Json.h"
#include "engine/social/Social.h"
#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ByteBrewTrackingDetail.h"
#include "game/services/ConfigAdsInter.h"
#include "game/services/MyFirebase.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {
namespace {

constexpr const char* kCategory = "ads";

// What lives from DoInit to the end of the run.
struct AdsRun {
    // Both load methods and ServiceReady ask this first, so no load or show reaches the service
    // before DoInit.
    bool started = false;
    // The callback of the rewarded ad on screen; each show owns its own.
    MaxController::CloseCallback onVideoFinish;
    // Refuses both kinds of service show from ShowRewardedAd until FinishVideo.
    bool videoShowing = false;
    // Raised by the reward notification and read when the ad is hidden. It is cleared at the start
    // of a show and again at its end, so a reward cannot carry over to the next ad.
    bool rewardedDidGiven = false;
    bool volumeSaved = false;
    engine::TimerHandle interstitialRetry, rewardedRetry;
};

AdsRun& Run() {
    static AdsRun run;
    return run;
}

engine::AdService& Service() { return engine::Ads::Service(); }

// The failure is counted first, so the first wait is RetryDelay(1), 2 seconds, then 4, 8 and so on
// up to 64. Cancelling the previous timer keeps at most one retry pending per unit.
void Retry(engine::TimerHandle& timer, int& attempts, void (*load)()) {
    ++attempts;
    timer.Cancel();
    timer = engine::Timers::After(engine::Clock::Real, MaxController::RetryDelay(attempts), load);
}

void ReportRevenue(const engine::AdInfo& info) {
    // The text form is narrowed to float; the attribution call and the "value" parameter below
    // take the unrounded number.
    const std::string revenue = engine::FloatToString(static_cast<float>(info.revenue));
    AnalyticsRecorder::Record({"AttributionRevenue",
                               {MaxController::AttributionSource, revenue, "USD", info.networkName,
                                info.adUnitIdentifier, info.placement}});
    engine::Attribution::Service().TrackAdRevenue({MaxController::AttributionSource, info.revenue, "USD",
                                                   info.networkName, info.adUnitIdentifier, info.placement});
    tracking::SendAlways("RevenueAds", {{"NetworkName", info.networkName},
                                        {"AdUnitIdentifier", info.adUnitIdentifier},
                                        {"Placement", info.placement},
                                        {"Revenue", revenue},
                                        {"User_id", tracking::UserId()}});
    if (MyFirebase* firebase = MyFirebase::getInstance()) {
        // The placement sent here is RewardVideAdPlace, set by the latest service show, and not
        // info.placement: for an interstitial it reads "AdsInter_<location>".
        FirebaseParams params{{"ad_platform", MaxController::AdPlatformName},
                              {"ad_source", info.networkName},
                              {"ad_unit_name", info.adUnitIdentifier},
                              {"ad_format", std::string(engine::FormatName(info.format))},
                              {"ad_placement", MaxController::RewardVideAdPlace},
                              {"currency", "USD"},
                              {"value", info.revenue}};
        firebase->TrackEvent("ad_impression", &params);
    }
    MyFirebaseTracking::TrackWatchAds(MaxController::RewardVideAdPlace, MaxController::locationReward,
                                      revenue);
}

void FinishVideo(bool earned) {
    AdsRun& run = Run();
    MaxController::UnMuteSoundWhenCloseAds();
    // The callback is taken out and the state cleared before it runs, so a callback that asks for
    // the next ad is not refused by videoShowing and its new callback is not wiped afterwards. The
    // explicit null matters because a moved-from std::function has an unspecified value.
    MaxController::CloseCallback done = std::move(run.onVideoFinish);
    run.onVideoFinish = nullptr;
    run.videoShowing = false;
    run.rewardedDidGiven = false;
    if (done) done(earned);
}

void OnRewardedHidden() {
    // Read before FinishVideo, which clears the flag.
    const bool earned = Run().rewardedDidGiven;
    FinishVideo(earned);
    MaxController::LoadRewardedAd();
    GameSetting::CountAdsReward(GameSetting::CountAdsReward() + 1);
    MyFirebaseTracking::SetIAACount(GameSetting::CountAdsReward());
    engine::Social::Service().LogAppEvent("Reward_video_completed");
    if (MyFirebase* firebase = MyFirebase::instance())
        firebase->TrackEvent("Reward_video_completed", nullptr);
}

engine::AdListener Listener() {
    engine::AdListener l;
    l.onInitialized = [] {
        MaxController::LoadInterstitial();
        MaxController::LoadRewardedAd();
    };
    l.onLoaded = [](const std::string& unit, const engine::AdInfo&) {
        // A successful load resets the back-off of its own unit only; the next failure there waits
        // 2 seconds again.
        if (unit == MaxController::InterstitialUnitId) MaxController::interstitialRetryAttempt = 0;
        if (unit == MaxController::RewardedUnitId) MaxController::rewardedRetryAttempt = 0;
    };
    l.onLoadFailed = [](const std::string& unit, const std::string& error) {
        ENGINE_LOG_WARNING(kCategory, "ad unit {} did not load: {}", unit, error);
        if (unit == MaxController::InterstitialUnitId)
            Retry(Run().interstitialRetry, MaxController::interstitialRetryAttempt,
                  MaxController::LoadInterstitial);
        if (unit == MaxController::RewardedUnitId)
            Retry(Run().rewardedRetry, MaxController::rewardedRetryAttempt, MaxController::LoadRewardedAd);
    };
    l.onDisplayed = [](const engine::AdInfo& info) {
        if (info.format == engine::AdFormat::Rewarded) MaxController::MuteSoundWhenShowAds();
    };
    l.onDisplayFailed = [](const engine::AdInfo& info, const std::string& error) {
        ENGINE_LOG_WARNING(kCategory, "ad {} not displayed: {}", info.adUnitIdentifier, error);
        // A rewarded ad that could not be displayed still owes its screen an answer, so the
        // callback gets false before the reload. An interstitial has no callback and is only
        // reloaded.
        if (info.format == engine::AdFormat::Rewarded) {
            FinishVideo(false);
            MaxController::LoadRewardedAd();
        } else {
            MaxController::LoadInterstitial();
        }
    };
    l.onHidden = [](const engine::AdInfo& info) {
        if (info.format == engine::AdFormat::Rewarded) {
            OnRewardedHidden();
            return;
        }
        MaxController::LoadInterstitial();
        const TrackingParams params{{"Location", MaxController::LocationInster}};
        ByteBrewTracking::TrackCompleteAdsInter(&params);
    };
    l.onReceivedReward = [](const engine::AdInfo&) { Run().rewardedDidGiven = true; };
    l.onRevenuePaid = [](const engine::AdInfo& info) {
        if (info.format == engine::AdFormat::Interstitial) ConfigAdsInter::SetTimeShowAds();
        tracking::Guard("ad revenue", [&] { ReportRevenue(info); });
    };
    return l;
}

bool ServiceReady(const std::string& unit) { return Run().started && Service().IsAdReady(unit); }

}  // namespace

float MaxController::RetryDelay(int failures) {
    // The count is held between 0 and 6: 0 gives 1 second, 3 gives 8, and 9 is cut to 6 and gives
    // 64.
    return std::pow(2.f, static_cast<float>(std::min(6, std::max(0, failures))));
}

void MaxController::DoInit() {
    AdsRun& run = Run();
    if (run.started) return;
    // Set before Initialize because the loads made from onInitialized do nothing while it is
    // false, even if that notification comes inside the call.
    run.started = true;
    Service().Initialize(SdkKey, Listener());
}

void MaxController::LoadInterstitial() {
    if (Run().started) Service().LoadAd(InterstitialUnitId, engine::AdFormat::Interstitial);
}

void MaxController::LoadRewardedAd() {
    if (Run().started) Service().LoadAd(RewardedUnitId, engine::AdFormat::Rewarded);
}

bool MaxController::IsRewardedAdReady() { return rewardedReady_ || ServiceReady(RewardedUnitId); }

bool MaxController::IsInterstitialReady() { return interstitialReady_ || ServiceReady(InterstitialUnitId); }

bool MaxController::ShowRewardedAd(const std::string& placement, const std::string& location,
                                   CloseCallback onClose) {
    // Recorded before the readiness checks, so refused requests are listed too. The callback is
    // copied on the next line because both paths below move it away.
    requests.push_back("AdsReward_" + placement + "_" + location);
    lastRewardedClose = onClose;
    ByteBrewTracking::TrackClickAdsReward(nullptr, location);
    if (rewardedReady_) {
        rewardedReady_ = false;
        showing_ = std::move(onClose);
        return true;
    }
    AdsRun& run = Run();
    // On this refusal onClose is not parked, so it will not be called; lastRewardedClose still
    // holds its copy.
    if (run.videoShowing || !ServiceReady(RewardedUnitId)) return false;
    locationReward = location;
    RewardVideAdPlace = placement;
    // The callback, flags and placement are in place before ShowAd, so a notification delivered
    // during that call already finds them.
    run.onVideoFinish = std::move(onClose);
    run.videoShowing = true;
    run.rewardedDidGiven = false;
    ByteBrewTracking::TrackShowAdsReward(nullptr, location);
    Service().ShowAd(RewardedUnitId, placement);
    return true;
}

bool MaxController::ShowInterstitial(const std::string& location) {
    requests.push_back("AdsInter_" + location);
    ByteBrewTracking::TrackClickAdsInter(nullptr, location);
    // A scripted interstitial counts in interstitialsShown but not in GameSetting::countAdsInter.
    if (interstitialReady_) {
        interstitialReady_ = false;
        ++interstitialsShown;
        return true;
    }
    if (Run().videoShowing || !ServiceReady(InterstitialUnitId)) return false;
    LocationInster = location;
    // Shares the field of the rewarded placement because ReportRevenue reads it for both formats.
    // Location "Home" gives "AdsInter_Home", the same text as in requests.
    RewardVideAdPlace = "AdsInter_" + location;
    ++GameSetting::countAdsInter;
    ++interstitialsShown;
    Service().ShowAd(InterstitialUnitId, RewardVideAdPlace);
    ByteBrewTracking::TrackShowAdsInter(nullptr, location);
    return true;
}

void MaxController::MuteSoundWhenShowAds() {
    AdsRun& run = Run();
    // With the volume at 0.8, a second call without this check would cache the 0 set by the first,
    // and closing the ad would restore silence.
    if (run.volumeSaved) return;
    cacheVolume = engine::Audio::masterVolume();
    run.volumeSaved = true;
    engine::Audio::SetMasterVolume(0);
}

void MaxController::UnMuteSoundWhenCloseAds() {
    // Only a volume saved at display is given back: a muted player stays muted.
    AdsRun& run = Run();
    if (!run.volumeSaved) return;
    run.volumeSaved = false;
    engine::Audio::SetMasterVolume(cacheVolume);
}

bool MaxController::Close(bool completed) {
    if (!showing_) return false;
    // Emptied before the call, so the callback may show another scripted ad and a repeated Close
    // returns false.
    CloseCallback done = std::move(showing_);
    showing_ = nullptr;
    done(completed);
    return true;
}

void MaxController::Reset() {
    AdsRun& run = Run();
    run.interstitialRetry.Cancel();
    run.rewardedRetry.Cancel();
    // Has to come before run is replaced, which forgets that a volume was saved, and before
    // cacheVolume goes back to 1.
    if (run.volumeSaved) engine::Audio::SetMasterVolume(cacheVolume);
    run = AdsRun{};
    rewardedReady_ = interstitialReady_ = false;
    showing_ = nullptr;
    lastRewardedClose = nullptr;
    requests.clear();
    interstitialsShown = 0;
    interstitialRetryAttempt = rewardedRetryAttempt = 0;
    RewardVideAdPlace = "Default";
    locationReward.clear();
    LocationInster.clear();
    cacheVolume = 1;
}

}  // namespace game
