#pragma once
// The mysterious gift: a map popup offering a random reward for a rewarded ad, on three occasions
// (the first arrival of a run, a number of won levels, a number of lost levels), each with its level
// gate and limit from the reward-box table. It holds the static decision the arrival chain asks, and
// as a popup it counts declines and gifts. Watching hands the chain's callback to the reward popup, so
// the chain goes on after that one. Owned by the opener; the reveal waits on real time; main thread.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class MysteriousGiftController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "MysteriousGiftController"; }

    static constexpr const char* kOpenGameCount = "mysterious_opengame_count";
    static constexpr const char* kWinCount = "mysterious_win_count";
    static constexpr const char* kLoseCount = "mysterious_lose_count";
    static constexpr const char* kDeclineOpenGame = "mysterious_showbubble_opengame_count";
    static constexpr const char* kDeclineWin = "mysterious_showbubble_win_count";
    static constexpr const char* kDeclineLose = "mysterious_showbubble_lose_count";
    static constexpr float kRevealDelay = 1.f;
    static constexpr const char* kScrollClip = "aniScroll";

    // One run's state (not saved).
    static inline int isShowOpenGame = 0;
    static inline bool adsGameWin = false;
    static inline bool adsGameLose = false;

    engine::Handle<engine::Button> btnWatch;
    engine::Handle<engine::ClipAnimation> animScroll;
    std::vector<engine::Handle<engine::Image>> lstImgReward;
    std::vector<REWARD_TYPE> lstRewardType{REWARD_TYPE::COIN, REWARD_TYPE::GEM, REWARD_TYPE::ROCKET,
                                           REWARD_TYPE::FREEZE, REWARD_TYPE::ROBOTSERVICE};

    // Whether the gift is due now, recording the occasion that fired.
    static bool CanAutoShowPopup();
    // The daily reset; the lifetime open-game count is kept.
    static void ResetData();
    // One row of the mystery rewards, drawn uniformly, as the rewards it gives.
    static std::vector<GameRewardItem> DrawReward();

    void SetUI();
    void OnClickBtnWatch();
    void OnClickBtnClose() override;
    // A tap outside the popup does nothing.
    void OnClickBtnOutside() override {}
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Reveal();
    engine::Routine AfterAd();
    // The counter of this popup's occasion among the three given.
    static const char* KeyOfKind(const char* win, const char* lose, const char* openGame);
};

}  // namespace game
