#pragma once
// One daily-quest slot of the season pass popup: draws a quest from the slot's own list (each quest
// once before any repeats, never another slot's current quest, never the upgrade quest when every
// upgrade is full), shows its text, points and progress, swaps it for another by rewarded ad while
// refreshes remain, and pays its season points once the goal is reached. Its progress lives in the
// daily-quest store. Lives in the popup's quest tab; main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/daily/ModelSSPTaskData.h"
#include "game/daily/TableSeasonPassQuest.h"

namespace game {

class SSPTaskItemController final : public engine::ComponentOf<SSPTaskItemController> {
public:
    const char* TypeName() const override { return "SSPTaskItemController"; }
    static constexpr const char* kColorProgress1 = "934100";
    static constexpr const char* kColorProgress2 = "067000";
    static constexpr const char* kCompletedTerm = "Completed";
    // Quest 1 asks for upgrades.
    static constexpr int kUpgradeQuest = 1;

    int idTask = 1;
    std::vector<SSPQuestData> lstData;
    // None when no quest fits the slot; it then shows no quest and no buttons.
    std::optional<SSPQuestData> itemData;
    SSPTaskRecord modelTaskData;

    engine::Handle<engine::Button> btnRefresh, btnClaim;
    engine::Handle<engine::Text> txtTaskName, txtPoint, txtProgress;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::GameObject> transformReward;

    void RefreshTask();
    void SetData();
    void SetUI();
    void RandomQuest();
    std::vector<int> lstCurrentTask() const;
    void OnClickBtnRefresh();
    void OnClickBtnClaim();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Acceptable(int questId) const;
    bool started_ = false;
};

}  // namespace game
