/*
 * Simulates ads with a panel and real-time timers. A load moves a unit from loading_ to ready_
 * after the fill delay; a show takes it out of ready_, opens the panel and starts a ticker that
 * adds up the elapsed time, grants the reward and refreshes the labels, until the close button
 * ends it. State changes at once, while the answers to calls and to the button go through Later
 * and reach the listener afterwards.
 */
#include "engine/ads/SandboxAds.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr const char* kLog = "Ads";
constexpr float kTick = 0.1f;

void SetLabel(GameObject* panel, const char* path, const std::string& text) {
    GameObject* label = panel->Find(path);
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->SetText(text);
}

Button* CloseButton(GameObject* panel) {
    GameObject* g = panel->Find("Panel/BtnClose");
    return g ? g->GetComponent<Button>() : nullptr;
}

}  // namespace

SandboxAds::SandboxAds(std::string panel, float fillDelay)
    : panelPath_(std::move(panel)), fillDelay_(fillDelay) {}

SandboxAds::~SandboxAds() {
    for (TimerHandle& timer : timers_) timer.Cancel();
    ticker_.Cancel();
    // The panel is kept across scene loads, so it is destroyed here together with the service.
    if (GameObject* panel = panel_.Get()) Destroy(panel);
}

void SandboxAds::Later(float delay, std::function<void()> fn) {
    std::erase_if(timers_, [](const TimerHandle& t) { return !t.Active(); });
    timers_.push_back(Timers::After(Clock::Real, delay, std::move(fn)));
}

void SandboxAds::Initialize(const std::string&, AdListener listener) {
    listener_ = std::move(listener);
    Later(0, [this] {
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
    });
}

void SandboxAds::LoadAd(const std::string& unit, AdFormat format) {
    if (unit.empty()) {
        Later(0, [this] {
            if (listener_.onLoadFailed) listener_.onLoadFailed("", "no ad unit");
        });
        return;
    }
    // A unit already filled or filling is not loaded twice, and the repeated request gets no
    // notification of its own.
    if (ready_.count(unit) || loading_[unit]) return;
    loading_[unit] = true;
    Later(fillDelay_, [this, unit, format] {
        loading_[unit] = false;
        ready_[unit] = format;
        AdInfo info;
        info.adUnitIdentifier = unit;
        info.format = format;
        info.networkName = kNetwork;
        if (listener_.onLoaded) listener_.onLoaded(unit, info);
    });
}

bool SandboxAds::IsAdReady(const std::string& unit) const { return ready_.count(unit) > 0; }

void SandboxAds::ShowAd(const std::string& unit, const std::string& placement) {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.placement = placement;
    info.networkName = kNetwork;
    auto it = ready_.find(unit);
    // An open ad is checked before readiness, and the panel is built only when neither refuses. A
    // refused unit stays in ready_ and can be shown later.
    const char* refusal = panel_ ? "another ad is showing" : it == ready_.end() ? "no ad loaded" : nullptr;
    GameObject* panel = refusal ? nullptr : Templates::Instantiate(panelPath_);
    if (!refusal && !panel) refusal = "no ad panel";
    if (refusal) {
        ENGINE_LOG_WARNING(kLog, "sandbox ad {} not shown: {}", unit, refusal);
        if (it != ready_.end()) info.format = it->second;
        Later(0, [this, info, why = std::string(refusal)] {
            if (listener_.onDisplayFailed) listener_.onDisplayFailed(info, why);
        });
        return;
    }
    info.format = it->second;
    info.revenue = kRevenue;
    // The fill is used up only after the format was read, because erasing invalidates the
    // iterator. The unit can then be loaded again while its ad is still open.
    ready_.erase(it);
    DontDestroyOnLoad(panel);
    panel_ = panel;
    showing_ = Showing{info, 0, false};
    SetLabel(panel, "Panel/txtTitle", kTitle);
    SetLabel(panel, "Panel/txtKind", info.format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial");
    SetLabel(panel, "Panel/txtPlacement", placement);
    if (Button* close = CloseButton(panel)) close->onClick.Connect([this] { Close(); });
    Refresh();
    ticker_ = Timers::Every(Clock::Real, kTick, kTick, [this] { Tick(); });
    Later(0, [this, info] {
        if (listener_.onDisplayed) listener_.onDisplayed(info);
        if (listener_.onRevenuePaid) listener_.onRevenuePaid(info);
    });
}

void SandboxAds::Tick() {
    if (!panel_) {
        ticker_.Cancel();
        return;
    }
    showing_.elapsed += kTick;
    const bool rewardedAd = showing_.info.format == AdFormat::Rewarded;
    // Adding 0.1 in floats may stop just short of 5, so a millisecond of tolerance lets the
    // fiftieth tick grant the reward instead of the next one. The flag limits it to one grant per
    // show.
    if (rewardedAd && !showing_.rewarded && showing_.elapsed >= kRewardedSeconds - 1e-3f) {
        showing_.rewarded = true;
        if (listener_.onReceivedReward) listener_.onReceivedReward(showing_.info);
    }
    Refresh();
}

void SandboxAds::Refresh() {
    GameObject* panel = panel_.Get();
    if (!panel) return;
    const bool rewardedAd = showing_.info.format == AdFormat::Rewarded;
    const float length = rewardedAd ? kRewardedSeconds : kInterstitialSeconds;
    // Rounds up to whole seconds, with the same tolerance for float drift: in a 5 s ad, 0.1
    // elapsed shows 5, 1.0 shows 4, and the end gives 0, which blanks the label.
    const int left = std::max(0, static_cast<int>(std::ceil(length - showing_.elapsed - 1e-3f)));
    SetLabel(panel, "Panel/txtCountdown", left > 0 ? fmt::format("{}", left) : "");
    const bool ended = showing_.elapsed >= length - 1e-3f;
    SetLabel(panel, "Panel/BtnClose/Text", rewardedAd && !ended ? "Skip" : "Close");
    if (Button* close = CloseButton(panel))
        close->SetInteractable(rewardedAd || showing_.elapsed >= kInterstitialClosableAfter - 1e-3f);
}

void SandboxAds::Close() {
    GameObject* panel = panel_.Get();
    if (!panel) return;  // a second tap on the closing panel
    ticker_.Cancel();
    Destroy(panel);
    // Cleared at once, so a second tap stops at the check above and a new show is not refused
    // while the hidden notification is pending.
    panel_.Reset();
    // Copied because a new show may overwrite showing_ before the timer runs.
    const AdInfo info = showing_.info;
    Later(0, [this, info] {
        if (listener_.onHidden) listener_.onHidden(info);
    });
}

GameObject* SandboxAds::panel() const { return panel_.Get(); }

}  // namespace engine
