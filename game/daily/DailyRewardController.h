#pragma once
// The daily gift popup, both variants: the first shows the day's count and greys its button at the
// limit; the second (chosen by the A/B switch) shows the reward popup 2 s after the grant. The day's
// first gift is free, the others need a rewarded ad; the gift lands 0.1 s after the tap or the ad.
// One live instance of each; owned by the popup opener; the countdown and the delays run on real time.
// Main thread only.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

// What both variants share: the countdown to the end of the gift's day and the gift itself.
class DailyRewardPopup : public PopWindowsBase {
public:
    static constexpr const char* kAdPlacement = "DailyRewardAds";
    static constexpr const char* kAdLocation = "Click_PopupDailyReward";
    static constexpr const char* kSource = "Reward_AdsDailyReward";
    static constexpr const char* kTrackLocation = "AdsDailyReward";
    static constexpr const char* kEndedTerm = "IAP/Ended";
    static constexpr float kGiftDelay = 0.1f;

    engine::Handle<engine::Text> txtTimeCountdown;
    engine::Handle<engine::Button> btnWatch;

    virtual void OnClickBtnWatch() = 0;
    void UpdateUI() override;
    void UpdateTopbar() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Start() override;
    void OnDisable() override;
    // Free gift at once, else an ad first; false when no gift could start (a warning was shown).
    bool RequestGift(bool scoreWatchedAd);
    virtual engine::Routine GiftRoutine() = 0;
    // The draw, the count and the grant; returns the gift.
    std::vector<GameRewardItem> GrantGift();
    void ShowRewardPopup(const std::vector<GameRewardItem>& gift);

private:
    void OnCountdown();
    void StopCountdown();
    engine::RoutineId countdown_{};
};

class DailyRewardController final : public DailyRewardPopup {
public:
    const char* TypeName() const override { return "DailyRewardController"; }
    static DailyRewardController* Instance();

    engine::Handle<engine::Text> txtCount, txtWatch;
    engine::Handle<engine::GameObject> groupWatch, groupFree, objReward;
    engine::Sprite sprBtnGreen, sprBtnGray;

    void SetUI();
    void OnClickBtnWatch() override;
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine GiftRoutine() override;
};

class DailyRewardNewVerController final : public DailyRewardPopup {
public:
    const char* TypeName() const override { return "DailyRewardNewVerController"; }
    static constexpr float kRewardPopupDelay = 2.f;
    static DailyRewardNewVerController* Instance();

    void OnClickBtnWatch() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine GiftRoutine() override;
};

}  // namespace game
