/*
 * Keeps the process's one ad service in a slot filled on first use, and implements the scripted
 * service. In the latter, loads and failed shows answer through zero-delay timers, while a
 * successful show stays in current_ until the test's own calls report on it and finally hide it.
 * Initialize has to come first for notifications to arrive, since it hands over the listener.
 */
#include "engine/ads/AdService.h"

#include "engine/ads/SandboxAds.h"
#include "engine/ads/ScriptedAds.h"

namespace engine {

const char* FormatName(AdFormat format) { return format == AdFormat::Rewarded ? "REWARDED" : "INTER"; }

namespace {
std::unique_ptr<AdService>& Installed() {
    static std::unique_ptr<AdService> service;
    return service;
}
}  // namespace

AdService& Ads::Service() {
    // After Reset, or Install with null, the next call builds a new sandbox service, which has no
    // listener until it is initialized.
    if (!Installed()) Installed() = std::make_unique<SandboxAds>();
    return *Installed();
}

void Ads::Install(std::unique_ptr<AdService> service) { Installed() = std::move(service); }

void Ads::Reset() { Installed().reset(); }

// --- the scripted service ---

ScriptedAds::~ScriptedAds() {
    // Pending callbacks capture this, so they must not outlive the service.
    for (TimerHandle& timer : timers_) timer.Cancel();
}

void ScriptedAds::Later(std::function<void()> fn) {
    // Handles of timers that have already run are dropped, so the list does not grow with each
    // notification.
    std::erase_if(timers_, [](const TimerHandle& t) { return !t.Active(); });
    timers_.push_back(Timers::After(Clock::Real, 0, std::move(fn)));
}

void ScriptedAds::Initialize(const std::string& key, AdListener listener) {
    sdkKey = key;
    listener_ = std::move(listener);
    Later([this] {
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
    });
}

void ScriptedAds::LoadAd(const std::string& unit, AdFormat format) {
    loads.push_back(unit);
    // The queued outcome is taken at the call, not at the tick, so outcomes follow request order:
    // with one false queued, the first of two loads fails and the second fills.
    bool fills = true;
    if (!loads_.empty()) {
        fills = loads_.front();
        loads_.pop_front();
    }
    Later([this, unit, format, fills] {
        if (!fills) {
            if (listener_.onLoadFailed) listener_.onLoadFailed(unit, "no fill");
            return;
        }
        Fill(unit, format);
    });
}

void ScriptedAds::Fill(const std::string& unit, AdFormat format) {
    ready_[unit] = format;
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.format = format;
    info.networkName = "Scripted";
    if (listener_.onLoaded) listener_.onLoaded(unit, info);
}

void ScriptedAds::ShowAd(const std::string& unit, const std::string& placement) {
    shows.push_back(unit + "|" + placement);
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.placement = placement;
    info.networkName = "Scripted";
    auto it = ready_.find(unit);
    if (it != ready_.end()) info.format = it->second;
    // A failed show still uses up the unit's fill, but leaves current_ and an ad already on screen
    // as they were.
    if (it == ready_.end() || showing_ || failShow_) {
        failShow_ = false;
        if (it != ready_.end()) ready_.erase(it);
        Later([this, info] {
            if (listener_.onDisplayFailed) listener_.onDisplayFailed(info, "scripted failure");
        });
        return;
    }
    ready_.erase(it);
    showing_ = true;
    current_ = info;
}

bool ScriptedAds::Displayed(double revenue) {
    if (!showing_) return false;
    current_.revenue = revenue;
    if (listener_.onDisplayed) listener_.onDisplayed(current_);
    if (listener_.onRevenuePaid) listener_.onRevenuePaid(current_);
    return true;
}

bool ScriptedAds::Reward() {
    if (!showing_) return false;
    if (listener_.onReceivedReward) listener_.onReceivedReward(current_);
    return true;
}

bool ScriptedAds::Hide() {
    if (!showing_) return false;
    // Cleared before the notification, so Showing() is already false inside onHidden.
    showing_ = false;
    if (listener_.onHidden) listener_.onHidden(current_);
    return true;
}

}  // namespace engine
