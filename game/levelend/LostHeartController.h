#pragma once
// The out-of-lives popup: the lives held and the time to the next one, one life for gems, lives for a
// rewarded ad (a daily count with a spacing between ads) and an embedded purchase offer. Opened from the
// map's play button, the level popup and the top bar's lives; owned by the opener, with a static
// instance while it lives. The countdown ticks every real second on the device's local clock, as the
// lives do; the ad spacing is judged on the server clock. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class EventRacingIAPController;

class LostHeartController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LostHeartController"; }
    static LostHeartController* Instance() { return instance_.Get(); }

    static constexpr const char* kHeartAdsCount = "heart_ads_count";
    static constexpr const char* kHeartAdsNextTime = "heart_ads_next_time";

    engine::Handle<engine::Button> btnBuy, btnWatchAds, btnOK;
    engine::Handle<engine::Text> txtPriceGem, txtTimeCountdown, txtHeartQuantity;
    engine::Handle<engine::GameObject> groupWatchAds, groupBuy, groupOK;
    engine::Handle<engine::Image> imgIconHeart, imgGem;
    // The embedded purchase offer's object.
    engine::Handle<engine::GameObject> iapController;
    bool parsedRecoverTime = false;
    DateTime recoverTime{};

    void UpdateUI() override;
    void OnClickBtnBuy();
    void OnClickBtnWatchAds();
    void UpdateTopbar() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    // One tick of the countdown (run at once and then every real second while lives are not full).
    void Tick();
    // Today's life ads are not used up and the spacing since the last one has passed.
    static bool CanWatchAds();
    bool IsTicking() const { return IsRoutineRunning(ticker_); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnHeartChange();
    void StopTicker();
    engine::Routine AfterAd(bool rewarded);

    engine::RoutineId ticker_{};
    engine::Handle<EventRacingIAPController> card_;
    bool subscribed_ = false;
    static inline SceneInstance<LostHeartController> instance_;
};

}  // namespace game
