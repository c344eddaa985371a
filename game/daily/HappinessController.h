#pragma once
// The happiness popup: the day's three task slots, the track page of three day chests with its bar,
// the countdown to the end of the day once all three tasks are claimed, and the day chest paid after
// the third claim. One live instance; owned by the popup opener; countdowns and the bar's fill run on
// real time. Main thread only.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/HappinessTaskItemController.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class HappinessController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "HappinessController"; }
    static constexpr int kDaysPerPage = 3;
    static constexpr float kFillDuration = 0.75f;
    static constexpr const char* kDayTerm = "DailyBonus/Day";

    static HappinessController* Instance();

    std::vector<engine::Handle<engine::Button>> btnChest;
    std::vector<engine::Handle<engine::GameObject>> goTick;
    std::vector<engine::Handle<engine::Text>> txtDay;
    std::vector<engine::Handle<HappinessTaskItemController>> lstTaskItems;
    engine::Handle<engine::Image> progressReward;
    engine::Handle<engine::GameObject> objTime;
    engine::Handle<engine::Text> txtTime;

    bool claimingReward = false;
    int currentDay = 0;
    int stage = 0;
    int index = 0;
    std::vector<int> lstDay;

    void UpdateData();
    void SetEnableBtnDoIt(int idItem, bool enabled);
    void ClaimDailyReward();
    void CheckCompleteDay();
    void OnClickBtnChest(int idButton);
    void SetClaimingReward(bool claiming) { claimingReward = claiming; }
    // The view of the page and its chests, as each showing draws it.
    void RefreshView();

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
    void OnCountdown();
    void StopCountdown();
    engine::RoutineId countdown_{};
    engine::Tween fill_;
};

}  // namespace game
