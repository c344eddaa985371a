#pragma once
// One day of the three-day welcome-back popup: its task and goal, progress, reward and state (locked
// until its window opens, open, claimed), with its claim or Play button and the countdown to its
// opening on a 1 s real-time repeater. Owned by the three-day popup. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ItemWelcomeBackDay final : public engine::ComponentOf<ItemWelcomeBackDay> {
public:
    const char* TypeName() const override { return "ItemWelcomeBackDay"; }

    int IDTask = 1;  // the item's day
    engine::Handle<engine::Text> txtDay, txtGoalTask, txtReward, txtCountTime, txtPlay, txtGoal;
    engine::Handle<engine::Image> iconReward, iconCheck, imgProcess;
    std::vector<engine::Sprite> lstCheck;  // 0 completed, 1 locked
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> objProcess;
    int GoalTask1 = 0, GoalTask2 = 0, GoalTask3 = 0;
    int Point = 0;
    long long Countime = 0;

    void SetUIItem(int kind);
    void ClickButton(int day);
    void ClaimTask(int day);
    void ClickPlay();
    // The day's goal and progress of the stored task kind.
    int Goal(int kind) const;
    static int Progress(int day, int kind);

protected:
    void Awake() override;

private:
    void OnCountdown();
    engine::RoutineId countdown_{};
    int kind_ = 1;
};

}  // namespace game
