#pragma once
// The popup of a paused level: the hospital and level line, music and sound toggles, help with the
// support badge, restart and quit (their confirmations open above it) and a booster panel in which
// the player may arm the pre-level boosters while paused. Play resumes and spends what was armed;
// Close resumes and disarms. Slots running unlimited are neither spent nor disarmed. Created by the
// opener for each pause and destroyed when it closes; Instance() while it lives. The slide-in tween
// runs on game time (the popup's own show animation starts it). Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/level/ManageBoostLevel.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class GamePauseController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "GamePauseController"; }
    static GamePauseController* Instance() { return instance_.Get(); }

    static constexpr float kSlideFromX = 230.f;
    static constexpr float kSlideDuration = 0.5f;

    engine::Handle<engine::Button> btnPlay, btnMusic, btnSound, btnRestart, btnQuit, btnHelp;
    engine::Handle<engine::Image> imgMusic, imgSound;
    std::string sprMusicOn, sprMusicOff, sprSoundOn, sprSoundOff;
    bool isMusicOn = true;
    bool isSoundOn = true;
    engine::Handle<engine::Text> txtHospitalName, txtLevel;
    engine::Handle<engine::GameObject> objMessage;
    engine::Handle<engine::RectTransform> groupButton;
    engine::Handle<ManageBoostLevel> manageBoost;
    engine::Tween twen1;

    void UpdateUI() override;
    void OnClickBtnPlay();
    void OnClickBtnClose() override;
    // A tap outside the popup does nothing.
    void OnClickBtnOutside() override {}
    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnHelp();
    void OnClickBtnRestart();
    void OnClickBtnQuit();
    void CheckMinusBoost();
    void PlayAnimShowButton();
    void ShowNotiMessage();
    // Stops the slide-in and hides the popup (the level teardown and the confirmations call it).
    void Destroy();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopSlide();
    bool listening_ = false;
    bool duplicate_ = false;
    static inline SceneInstance<GamePauseController> instance_;
};

}  // namespace game
