#pragma once
// One happiness slot of the popup: draws its task from its pool (never the slot's previous task, nor a
// task the player cannot do now), shows its progress, sends the player to the task's screen, counts a
// personal task down on real time, and pays the task. Set up once when its popup object is created;
// owned by the happiness popup. Main thread only.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/ModelHappinessTaskData.h"
#include "game/daily/TableHappinessTask.h"

namespace game {

class HappinessTaskItemController final : public engine::ComponentOf<HappinessTaskItemController> {
public:
    const char* TypeName() const override { return "HappinessTaskItemController"; }
    static constexpr const char* kSource = "Reward_Happiness";

    int idItem = 1;
    engine::Handle<engine::Text> txtTaskName, txtGem, txtDoIt, txtProgress;
    engine::Handle<engine::Button> btnDoIt;
    engine::Handle<engine::Image> imgGem, progressBar;
    engine::Sprite sprBtnGreen, sprBtnGray;
    engine::Handle<engine::GameObject> groupIncomplete, groupCompleted;

    std::vector<HappinessTaskData> lstData;
    std::optional<HappinessTaskData> itemData;
    ModelHappinessTaskData modelTaskData;
    int remainingTime = 0;
    bool stateBtnDoIt = true;

    // The slot's previous task, kept on this device only.
    static int IDTaskOld(int slot);
    static void IDTaskOld(int slot, int id);

    void SetUp();
    void SetUI();
    void RandomQuest();
    void SetEnableBtnDoIt(bool enable, bool saveState);
    void ResetEnableBtnDoIt() { SetEnableBtnDoIt(stateBtnDoIt, true); }
    void SetBtnDoItState();
    void StopCountdownTime();
    void OnClickBtnDoIt();
    void ClaimReward();
    // Whether the draw must pass over a task now (the task cannot be done at present).
    static bool ReRandomQuest(int slot, int taskID, int currentTask);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Tick();
    void DoIT();
    void Refresh();
    engine::RoutineId countdown_{};
    bool setUp_ = false;
};

}  // namespace game
