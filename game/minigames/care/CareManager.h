#pragma once
// The old-generation care-scene pieces: the tap point base (its clip slots and tap button), the manager
// (tap lists, step counters, the hint hand, the end check, the QA win, the timed-action ring), the old
// controller that creates the old bar, the bar itself (groups by the manager's Stepin, the percentage
// with the best one kept, the group clips), and the trigger that plays a clip on contact. Components of
// a care-scene template; every wait is a routine on scaled game time.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Contact2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/devices/HeartTime.h"

namespace game {

enum class PointClick {
    POINT1 = 0,
    POINT2,
    POINT3,
    POINT4,
    POINT5,
    POINT6,
    POINT7,
    POINT8,
    POINT9,
    POINT10,
    POINT11,
    POINT12,
    POINT13,
    POINT14,
    POINT15,
    POINT16,
    POINT17,
    POINT18,
    POINT19,
    POINT20
};

class PointClickBase : public engine::Component {
public:
    PointClick pointClick = PointClick::POINT1;
    bool isStep1 = false, isClear = false, isComplete = false;
    engine::Handle<engine::ClipAnimation> animStep1;
    std::string timeAnimS1, timeAnimS2, timeAnimS3, timeAnimS4;  // clip names of slots 1 .. 4
    engine::Handle<engine::Button> btnClick;

    // The tap: the care-scene tap sound while the point is not complete.
    virtual void Action();

    const std::string& SlotName(int slot) const;
    float Slot(int slot) const;  // the slot clip's length, 0 without it
    void PlaySlot(int slot);
    void ShowButton(bool on);  // the button's object

protected:
    void Awake() override;
};

// Registers the point base's fields once; step scripts registered elsewhere call it first, as their
// registrations need the base already known.
void RegisterPointClickBase();

class MiniGameManager final : public engine::ComponentOf<MiniGameManager> {
public:
    const char* TypeName() const override { return "MiniGameManager"; }
    static MiniGameManager* Instance() { return instance_.Get(); }

    using List = std::vector<engine::Handle<PointClickBase>>;
    List lstPointRank;
    List lstCLick1, lstCLick2, lstCLick3, lstCLick4, lstCLick5;
    int stepComplete1 = 0, stepComplete2 = 0, stepComplete3 = 0, stepComplete4 = 0;
    int stepComplete = 0;
    engine::Handle<engine::GameObject> animHand;
    int Stepin = 1;
    engine::Handle<engine::GameObject> before;
    engine::Handle<HeartTime> _heartTime;
    engine::Handle<engine::ClipAnimation> anihand;
    // Started from the care-scene list: the win opens the minigame win screen, which pays the card.
    bool fromList = false;

    // Tap list 1 .. 5; an empty list for any other number.
    List& Clicks(int list);
    // Points the hint hand into tap list 1 .. 5 after `time`.
    void SetHand(float time) { Hint(1, time); }
    void SetHand2(float time) { Hint(2, time); }
    void SetHand3(float time) { Hint(3, time); }
    void SetHand4(float time) { Hint(4, time); }
    void SetHand5(float time) { Hint(5, time); }
    void Hint(int list, float time);
    void CheckEndGame(float time);
    void UpdateProgress(float time, float wordTime);
    void CheatForQA();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine IeHand(int list, float time);
    engine::Routine IeEndGame(float time);
    static inline SceneInstance<MiniGameManager> instance_;
};

// Creates the old bar under its own object and refreshes it once the scene has settled.
class MiniGamePlayControllerOld final : public engine::ComponentOf<MiniGamePlayControllerOld> {
public:
    const char* TypeName() const override { return "MiniGamePlayControllerOld"; }
    static MiniGamePlayControllerOld* Instance() { return instance_.Get(); }
    static constexpr const char* kTopbar = "Moulds/MiniGame/TopbarMiniGame";

    int id = 0;  // 0 plays the opening sound

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static inline SceneInstance<MiniGamePlayControllerOld> instance_;
};

// The old bar: a block per step group (up to four, by the manager's Stepin), each with its icon and
// "done/all" text, the fill and the percentage; the best percentage is kept as a float per scene.
class TopbarMiniGameOld final : public engine::ComponentOf<TopbarMiniGameOld> {
public:
    const char* TypeName() const override { return "TopbarMiniGameOld"; }
    static TopbarMiniGameOld* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtStep1, txtStep2, txtStep3, txtStep4;
    std::vector<engine::Sprite> iconStepRank;  // 0 ahead, 1 current, 2 done
    engine::Sprite sprCheck;
    engine::Handle<engine::Image> iconStep1, iconStep2, iconStep3, iconStep4;
    engine::Handle<engine::Image> imgprocessbar;
    bool isStep1 = false, isStep2 = false, isStep3 = false, isStep4 = false, isStep5 = false;
    bool cplstep1 = false, cplstep2 = false, cplstep3 = false;
    engine::Handle<engine::GameObject> Step1, Step2, Step3, Step4;
    engine::Handle<engine::GameObject> imgproces1, imgprocess2, imgprocess3;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Button> btnQuit;
    engine::Handle<engine::Text> txtProcess;

    void UpdateUI();
    void UpdateProcess();
    void DeLayUpdate(float time);
    void DeLayUpdateUI(float time);
    void DeLayanim(float time);
    void ClickPauseMiniGame();
    // The percentage of `done` steps of `ranks`, cut toward zero.
    static int Percent(int done, int ranks);
    static std::string BestKey();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Later(float time, void (TopbarMiniGameOld::*then)());
    static inline SceneInstance<TopbarMiniGameOld> instance_;
};

// Plays its clip when anything touches its trigger.
class TriggerObject final : public engine::ComponentOf<TriggerObject>, public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "TriggerObject"; }
    std::string AnimationName;
    engine::Handle<engine::ClipAnimation> anim;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
