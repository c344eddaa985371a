#pragma once
// The runner's result popups. The win popup grants what the run collected, raises the difficulty rank
// (back to 0 after the highest) and switches the background as soon as it is created, reveals its
// groups on real time, flies coins and gems to the top bar and then restarts the run or returns to the
// map; the lose popup continues the crashed run for gems (or opens the small store with the shortfall)
// or returns to the map. Opened by the popup opener; the first live copy is Instance(), a second
// destroys itself.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SceneInstance.h"
#include "game/minigames/TableItemMiniGameRun.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class MiniGameRunController;

class NextMinigameRun final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "NextMinigameRun"; }
    static NextMinigameRun* Instance() { return instance_.Get(); }
    static constexpr const char* kChange = "Reward_CpmpleteGameRun";

    engine::Handle<engine::Button> btnClaim, btnQuit;
    engine::Handle<engine::GameObject> imgHeader, imgCoin, imggem, itemBoost, objBoost;
    engine::Handle<engine::Text> txtCoin, txtGem, txtPoint;
    std::vector<engine::Handle<engine::GameObject>> Groupobj, Items;
    bool isCountinue = false, isQuit = false;
    std::vector<GameRewardItem> Rewards;
    std::vector<engine::Handle<engine::GameObject>> lstobjBoost;

    // The rewards of a run, in the order they are granted (counters at 0 give none).
    static std::vector<GameRewardItem> RewardsOf(const MiniGameRunController& run);
    void SaveReward();
    void LoadReward();
    void OnClaim();
    void ClickQuit();
    void Close();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnOutside() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Reveal();
    engine::Routine IEDelayClaim();
    engine::Routine Delay();
    bool closing_ = false;
    static inline SceneInstance<NextMinigameRun> instance_;
};

class LoseMinigameRun final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LoseMinigameRun"; }
    static LoseMinigameRun* Instance() { return instance_.Get(); }
    static constexpr const char* kRetry = "RetryMinigameRunner";

    engine::Handle<engine::Button> btnQuit, btnCountinue;
    engine::Handle<engine::Text> txtgem, txtPointClaimed;
    ItemMiniGameRun data;

    void ClickCountine();
    void ClickQuit();
    void OnClickBtnClose() override { ClickQuit(); }
    void OnClickBtnOutside() override {}
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    static inline SceneInstance<LoseMinigameRun> instance_;
};

}  // namespace game
