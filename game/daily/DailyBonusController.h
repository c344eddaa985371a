#pragma once
// The login calendar popup: the page of six days around today, today's claim (by its button, the
// popup's claim button or closing, which always takes the day's reward) and the double-by-ad offer of
// a single coin or unlimited-lives reward. One live instance; owned by the popup opener. The ad's
// reward lands 0.1 s after the ad, on real time. Main thread only.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/daily/DailyBonusItemController.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class DailyBonusController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "DailyBonusController"; }
    static constexpr const char* kAdPlacement = "GameLoseAds";
    static constexpr const char* kAdLocation = "Click_BtnWatchAds_GameLose";
    static constexpr float kAdRewardDelay = 0.1f;

    static DailyBonusController* Instance();

    engine::Handle<engine::GameObject> dailyBonusItem;
    engine::Handle<engine::GameObject> dailyBonusItemParent;
    engine::Handle<engine::Button> btnClaim, btnWatchAds;

    int idToday = 0;
    std::vector<int> listDayData;
    std::vector<engine::Handle<DailyBonusItemController>> dailyBonusItemControllers;
    engine::Handle<DailyBonusItemController> itemToday;
    bool claimingReward = false;
    bool claimedReward = false;

    void InitDailyBonusItems();
    void Claim();
    void CLose();
    void OnClickBtnWatchAds();
    bool CanShowBtnWatchAds() const;
    void SetClaimingReward(bool claiming) { claimingReward = claiming; }
    void SetClaimedReward() { claimedReward = true; }

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void UpdateTopbar() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClearPage();
    void ShowPopupButtons(bool shown);
    void ClaimToday();
};

}  // namespace game
