#pragma once
// The confirmation of leaving a level (or the runner minigame) from the pause popup. Confirming in a
// level closes the pause popup, plays the breaking heart and returns to the map, taking a life; the
// endless minigame leaves at once and takes none. In the runner minigame scene it loads the
// hospital's map scene. A racing event with points at stake is warned about once first. Created by
// the opener above the pause popup, destroyed when it closes; Instance() while it lives. The sequence
// is a timed routine on game time that ends with the popup. Main thread only.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class QuitGameplayController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "QuitGameplayController"; }
    static QuitGameplayController* Instance() { return instance_.Get(); }

    static constexpr float kHeartTime = 1.6f;
    static constexpr float kShortDelay = 0.1f;

    engine::Handle<engine::Button> btnCancel, btnQuit;
    engine::Handle<engine::SkeletonGraphic> animHeart;
    engine::Handle<engine::Text> txtContent;
    bool isShowWarning = false;

    void OnClickBtnCancel();
    void OnClickBtnQuit();
    void QuitGame();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    // A tap outside the popup does nothing.
    void OnClickBtnOutside() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void QuitMinigameScene();
    engine::Routine HeartHide();
    engine::Routine ShortHide();
    void Close();
    bool confirmed_ = false;
    static inline SceneInstance<QuitGameplayController> instance_;
};

}  // namespace game
