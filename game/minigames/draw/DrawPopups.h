#pragma once
// The drawing puzzle's result popups. The win popup marks the puzzle completed and grants a first
// completion's reward as soon as it is created, reveals its groups on real time, flies the rewards to
// the top bar and returns to the map once; the lose popup retries the puzzle or returns to the map.
// Opened by the popup opener; the first live copy is Instance(), a second destroys itself.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WinDrawControl final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WinDrawControl"; }
    static WinDrawControl* Instance() { return instance_.Get(); }
    static constexpr const char* kChange = "Reward_DrawOneline";

    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtBtn, txtCoin, txtGem;
    engine::Handle<engine::GameObject> imgHeader, imgCoin, imggem;
    std::vector<engine::Handle<engine::GameObject>> Groupobj, Items;
    bool isCountinue = false, isQuit = false;
    std::vector<GameRewardItem> Rewards;

    void SaveReward();
    void LoadReward();
    void OnClaim();
    void Close();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Reveal();
    engine::Routine Claim();
    engine::Routine Closing();
    void LoadMap();
    static inline SceneInstance<WinDrawControl> instance_;
};

class LoseDrawController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LoseDrawController"; }
    static LoseDrawController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnQuit, btnRetry;

    void QuitGame();
    void RetryGame();
    void OnClickBtnClose() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;

private:
    static inline SceneInstance<LoseDrawController> instance_;
};

}  // namespace game
