#pragma once
// A popup's entrance, carried by popup templates: on enable the popup scales in and each listed
// button, trigger and page moves in from an offset with a short bounce (or fades, turns or pulses),
// shine strips sweep across at once and every 4 s, and clicks on the listed buttons are hooked; on
// disable every listed object goes back where it was first recorded and the hooks come off. Pages of
// kind FaceIn_Out fade out and close the popup when the bus dispatches HideCombo. Game time unless a
// step says real time; main thread only.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/core/Enums.h"

namespace game {

enum class MoveType {
    MoveLeftToRight = 0,
    MoveRightToLeft = 1,
    MoveUpToDown = 2,
    MoveDownToUp = 3,
    None = 4,
    Scale = 5,
    Show = 6,
    MoveLeftToRNoScale = 7,
    MoveRightToLNoScale = 8,
    MoveUptoDNocale = 9,
    MoveDownToUNoscale = 10,
    Rotion = 11,
    FaceIn_Out = 12,
    PageScrollLeftR = 13,
    PageScrollRighttL = 14,
    PageScrollUptD = 15,
    PageScrollDowtU = 16,
    ShowAndScale = 17,
};

struct ButtonEF {
    float duration = 0, durationShowFull = 0;
    engine::Handle<engine::GameObject> Btn;
    ::game::MoveType MoveType = ::game::MoveType::MoveLeftToRight;
};
struct ButtonTrigerEF {
    float duration = 0, durationShowFull = 0;
    engine::Handle<engine::GameObject> BtnEvenTriger;
    ::game::MoveType MoveType = ::game::MoveType::MoveLeftToRight;
};
struct SceneItemEF {
    float duration = 0, durationShowFull = 0;
    engine::Handle<engine::GameObject> page;
    ::game::MoveType MoveType = ::game::MoveType::MoveLeftToRight;
};
struct Light {
    float duration = 0, durationShowFull = 0;
    engine::Handle<engine::GameObject> LightEfBtn;
};

class EFPopupBtn final : public engine::ComponentOf<EFPopupBtn> {
public:
    const char* TypeName() const override { return "EFPopupBtn"; }

    std::vector<ButtonEF> Btn;
    std::vector<ButtonTrigerEF> EventTriggers;
    std::vector<SceneItemEF> Page;
    std::vector<Light> LightBtn;
    float TimeWaitBeforeShowBtn = 0.1f;
    float TimeBack = 0.4f;
    float Range = 50;
    float Rangesmall = 10;
    engine::Vec2 scalePopup{0.99f, 0.99f};
    engine::Vec2 scaleSmall{0.9f, 0.9f};
    engine::Vec2 scaleSmall1{0.95f, 0.95f};
    engine::Vec2 scaleBig{1.1f, 1.1f};
    engine::Vec2 ScaleBig1{1.05f, 1.05f};
    engine::Vec2 scaleDefaul{1, 1};
    bool AcceptScalePopup = true;
    bool ScaleWhenShowPopup = true;
    bool ShowPageFull = false;
    bool RunLightBtn = false;
    bool ScalePopupSlow = false;
    bool ScalePopupGradenScape = false;
    float RangeRunLight = 450;
    std::vector<float> PosLightDefaul;
    bool CompleteCorotine = true;
    float timerunLight = 1;
    std::vector<engine::Vec2> localPositionDefaul;
    std::vector<engine::Vec2> localPosBtnDefaul;
    std::vector<engine::Vec2> localPosBtnTrigerDefaul;
    bool popuptaty = false;
    bool HideCV = false;

    void Eable(bool autohide);
    engine::Routine WaitDailyBonus();
    void MoveBtnAndAddEvent();
    engine::Routine MoveBtn(::game::MoveType Movetype, engine::GameObject* ob, float duration,
                            float durationShowFull);
    engine::Routine ScalePopup();
    engine::Routine ScalePopupWhenBtnRunSlow();
    engine::Routine ScalePopupWhenRunbtnMove();
    void ScaleGradenScape();
    void ScaleAndFadeTatTy();
    engine::Routine FadeIn(engine::GameObject* ob, float duration);
    engine::Routine FadeOut(engine::GameObject* ob, float duration);
    engine::Routine Rotion(engine::GameObject* ob, float duration);
    void LightbtnEF();
    engine::Routine RunLightBtns(engine::GameObject* ob, float duration);
    void GetPosDefaul();
    void GetPosDefaulLight();
    void SetPosDefaul();
    void SetPosDefaulLight();
    void ReCallShowPopup();
    void HidePopup();
    void RemoveEvent();
    void RunEffectClose(EventName evn, std::any ob);
    engine::Routine EffectClose(::game::MoveType moveType, engine::GameObject* ob, float duration);
    void RunEffectBtn(engine::GameObject* ob);
    void RunEffectTriger(engine::GameObject* ob);
    engine::PointerEventTrigger::Entry AddFuncEVT(engine::PointerEventTrigger* ev, engine::GameObject* ob);
    void RemoveEVT(engine::PointerEventTrigger::Entry entry, engine::GameObject* ob);
    engine::Routine CorouRunEffectBtn(engine::GameObject* btn);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::PointerEventTrigger* TriggerOf(engine::GameObject* ob);
    void StartLightRepeat();
    // Moves and scales ob over t (either may be skipped), then waits t.
    engine::Routine Step(engine::GameObject* ob, std::optional<engine::Vec2> to,
                         std::optional<engine::Vec2> scale, float t);
    engine::Routine Moving(engine::GameObject* ob, engine::Vec2 p0, engine::Vec2 d, bool withScale);
    engine::Routine PageScroll(engine::GameObject* ob, engine::Vec2 start, engine::Vec2 p0,
                               engine::Vec2 scale, bool alongX, float duration);

    struct ButtonHook {
        engine::Handle<engine::Button> button;
        engine::ConnectionId id = 0;
    };
    struct TriggerHook {
        engine::Handle<engine::PointerEventTrigger> trigger;
        engine::TriggerEntryId id = 0;
    };
    std::vector<ButtonHook> buttonHooks_;
    std::vector<TriggerHook> triggerHooks_;
    bool recorded_ = false;
    bool lightRecorded_ = false;
};

}  // namespace game
