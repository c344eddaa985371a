#pragma once
// The new-generation care-scene pieces: the controller (the ranks done saved as a JSON list per scene
// and laid out on entry, the drag steps' completions, the end with its fireworks and the host's win)
// and the new bar (a block per rank with its icon and "done/all" text, the fill, the percentage in a
// font by the fraction reached). Components of a care-scene template; waits are routines on game time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"

namespace game {

class MiniGamePlayController final : public engine::ComponentOf<MiniGamePlayController> {
public:
    const char* TypeName() const override { return "MiniGamePlayController"; }
    static MiniGamePlayController* Instance() { return instance_.Get(); }

    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    engine::Handle<engine::GameObject> objFocus, objHand;
    Objects lstHideStep1, lstHideStep2, lstHideStep3, lstHideStep4;
    Objects lstActiveStep1, lstActiveStep2, lstActiveStep3, lstActiveStep4;
    int idMinigame = 0;
    int idStepComplete = 0;
    std::vector<int> lstDataStep;
    engine::Handle<engine::ParticleSystem> animEndGame;
    bool isGameWin = false;
    // Started from the care-scene list: the end opens the minigame win screen, which pays the card.
    bool fromList = false;

    // The saved rank list, as JSON text under "MiniGame<idMinigame>"; empty when absent.
    std::string DataMiniGame() const;
    void SetDataMiniGame(const std::string& value) const;

    void SaveStepGame(float time, int Step);
    void EndGame(float time);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The saved list; empty for absent or unreadable text.
    std::vector<int> Saved() const;
    static inline SceneInstance<MiniGamePlayController> instance_;
};

class TopbarMiniGame final : public engine::ComponentOf<TopbarMiniGame> {
public:
    const char* TypeName() const override { return "TopbarMiniGame"; }
    static TopbarMiniGame* Instance() { return instance_.Get(); }

    std::vector<engine::Sprite> iconStepRank;  // 0 ahead, 1 current, 2 done
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Button> btnQuit;
    std::vector<engine::Handle<engine::GameObject>> steps;
    std::vector<engine::Handle<engine::Text>> txtStep;
    std::vector<engine::Handle<engine::Image>> iconStep;
    std::vector<int> totalStep;
    engine::Handle<engine::Text> txtProcess;
    engine::Handle<engine::RectTransform> topbar;

    void UpdateProcess(int total);
    void ClickPauseMiniGame();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Look(const std::string& style);
    static inline SceneInstance<TopbarMiniGame> instance_;
};

}  // namespace game
