#pragma once
// The confirmation of a restart from the pause popup. Confirming closes the pause popup, plays the
// breaking heart, tears the level down, reloads its tables and rebuilds the hospital, then opens the
// screen before the level again; normal and endless levels cost a life, the endless minigame and the
// emergency rush do not. A racing event with points at stake is warned about once first. Created by
// the opener above the pause popup, destroyed when it closes; Instance() while it lives. The sequence
// is a timed routine on game time that ends with the popup. Main thread only.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

// Kinds of the racing warning, as its opener sets them.
enum class TYPE_SHOW_RACING_WARNING { QUIT = 0, RESTART = 1, NEEDMORE = 2 };

class RestartGameplayController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "RestartGameplayController"; }
    static RestartGameplayController* Instance() { return instance_.Get(); }

    static constexpr float kHeartTime = 1.6f;
    static constexpr float kMinigameDelay = 1.f;
    static constexpr const char* kHeartClip = "animation";

    engine::Handle<engine::Button> btnCancel, btnRetry;
    engine::Handle<engine::SkeletonGraphic> animHeart;
    bool isShowWarning = false;

    void OnClickBtnCancel();
    void OnClickBtnRestart();
    // Empties what the patients may order; the devices refill it when the hospital is built.
    static void LoadGroup();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    // A tap outside the popup does nothing.
    void OnClickBtnOutside() override {}

    // The racing warning opens instead when a race is on, the level gathered points and this popup has
    // not warned yet; true when it opened.
    static bool RacingWarning(bool& isShowWarning, TYPE_SHOW_RACING_WARNING type);
    // Shows the heart and plays its break once.
    static void PlayHeart(engine::SkeletonGraphic* heart);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine NormalHide();
    engine::Routine MinigameHide();
    // Tables and hospital of the player's level again; false when the tables could not be read.
    static bool ReloadLevel();
    void Close();
    void HidePanel();
    bool confirmed_ = false;
    static inline SceneInstance<RestartGameplayController> instance_;
};

}  // namespace game
