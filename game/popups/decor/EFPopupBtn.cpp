/*
 * Runs the opening, click, shine and closing effects of a popup. OnEnable records the resting
 * positions and then calls Eable, at once or at the end of the frame, which listens for HideCombo,
 * starts the chosen effects and hooks the buttons. OnDisable takes this back: it restores
 * positions, removes hooks and the listener, and stops routines and timers. The recorded position
 * lists and the hook lists tie the two halves together, so what one adds the other must be able to
 * undo.
 */
#include "game/popups/decor/EFPopupBtn.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The same key starts, queries and cancels the repeating shine call, so the three uses have to
// agree.
constexpr const char* kLight = "LightbtnEF";

Vec2 LocalXY(const GameObject* g) { return g->transform().localPosition().xy(); }
// Sets local z to 0, whatever it was before.
void PlaceLocal(GameObject* g, Vec2 p) { g->transform().SetLocalPosition({p.x, p.y, 0}); }
bool Active(const engine::Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

}  // namespace

void EFPopupBtn::OnEnable() {
    // The strips' resting x has to be recorded before the repeat starts, as the shine moves them.
    if (RunLightBtn) {
        GetPosDefaulLight();
        StartLightRepeat();
    }
    // Must come before Eable, which starts the routines that move these objects.
    GetPosDefaul();
    const std::string& name = gameObject()->name();
    if (name == "DailyBonus" || name == "Mask") {
        StartRoutine(WaitDailyBonus());
        return;
    }
    Eable(false);
}

// Undoes what enabling set up, so the next OnEnable begins from resting positions and without old
// hooks. The Handler built here has to name the same object and method as the one passed to
// AddListener in Eable.
void EFPopupBtn::OnDisable() {
    if (HideCV) HidePopup();
    SetPosDefaul();
    RemoveEvent();
    SetPosDefaulLight();
    EventDispatcher::Instance().RemoveListener(EventName::HideCombo,
                                               EventDispatcher::Handler(this, &EFPopupBtn::RunEffectClose));
    CompleteCorotine = false;
    StopAllRoutines();
    CancelInvoke();
}

void EFPopupBtn::OnDestroy() {
    EventDispatcher::Instance().RemoveListener(EventName::HideCombo,
                                               EventDispatcher::Handler(this, &EFPopupBtn::RunEffectClose));
    StopAllRoutines();
    CancelInvoke();
}

// Both OnEnable and Eable can call this, and the check keeps a second repeat from being added. The
// first run comes at once, then one every 4 s.
void EFPopupBtn::StartLightRepeat() {
    if (!IsInvoking(kLight))
        InvokeRepeating(
            kLight, [this] { LightbtnEF(); }, 0, 4);
}

// Keeps the popup transparent until the end of the frame; Eable(true) then sets its alpha back to
// 1.
engine::Routine EFPopupBtn::WaitDailyBonus() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    co_await engine::EndOfFrame();
    Eable(true);
}

void EFPopupBtn::Eable(bool autohide) {
    GameObject* popup = gameObject();
    if (autohide)
        if (auto* group = popup->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    EventDispatcher::Instance().AddListener(EventName::HideCombo,
                                            EventDispatcher::Handler(this, &EFPopupBtn::RunEffectClose), 0);
    ShowPageFull = false;
    if (ScaleWhenShowPopup) {
        // The current scale is the target of the growth, so it has to be read before the scale is
        // set to zero. The real clock lets the tween run even when game time is paused; with
        // TimeBack at 1 it takes 0.25 s.
        const Vec3 s = popup->transform().localScale();
        popup->transform().SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(popup, s, TimeBack / 4).SetClock(engine::Clock::Real);
    }
    if (ScalePopupSlow) StartRoutine(ScalePopup());
    if (RunLightBtn) StartLightRepeat();
    if (ScalePopupGradenScape) ScaleGradenScape();
    if (popuptaty) ScaleAndFadeTatTy();
    MoveBtnAndAddEvent();
}

// Looks on the object itself first, then among its children, then its parents, so the trigger
// found may belong to another object. Gives null when there is none.
engine::PointerEventTrigger* EFPopupBtn::TriggerOf(GameObject* ob) {
    if (!ob) return nullptr;
    if (auto* t = ob->GetComponent<engine::PointerEventTrigger>()) return t;
    if (auto* t = ob->GetComponentInChildren<engine::PointerEventTrigger>(true)) return t;
    return ob->GetComponentInParent<engine::PointerEventTrigger>();
}

void EFPopupBtn::MoveBtnAndAddEvent() {
    for (const ButtonEF& e : Btn) {
        if (!Active(e.Btn)) continue;
        StartRoutine(MoveBtn(e.MoveType, e.Btn.Get(), e.duration, e.durationShowFull));
        if (auto* button = e.Btn->GetComponent<engine::Button>()) {
            GameObject* ob = e.Btn.Get();
            // The connection id is kept with the button because RemoveEvent needs both to
            // disconnect exactly this callback.
            buttonHooks_.push_back({button, button->onClick.Connect([this, ob] { RunEffectBtn(ob); })});
        }
    }
    for (const ButtonTrigerEF& e : EventTriggers) {
        if (!Active(e.BtnEvenTriger)) continue;
        StartRoutine(MoveBtn(e.MoveType, e.BtnEvenTriger.Get(), e.duration, e.durationShowFull));
        // Stores the trigger that was found, not the listed object, so removal doesn't depend on
        // repeating the search.
        if (engine::PointerEventTrigger* trigger = TriggerOf(e.BtnEvenTriger.Get()))
            triggerHooks_.push_back({trigger, AddFuncEVT(trigger, e.BtnEvenTriger.Get()).id});
    }
    for (const SceneItemEF& e : Page)
        if (Active(e.page)) StartRoutine(MoveBtn(e.MoveType, e.page.Get(), e.duration, e.durationShowFull));
}

// The id that AddEntry returns is put into the returned entry; it is what later removes the
// callback.
engine::PointerEventTrigger::Entry EFPopupBtn::AddFuncEVT(engine::PointerEventTrigger* ev, GameObject* ob) {
    engine::PointerEventTrigger::Entry entry;
    entry.eventID = engine::EventTriggerType::PointerClick;
    entry.callback = [this, ob](engine::PointerEventData&) { RunEffectTriger(ob); };
    entry.id = ev->AddEntry(entry.eventID, entry.callback);
    return entry;
}

void EFPopupBtn::RemoveEVT(engine::PointerEventTrigger::Entry entry, GameObject* ob) {
    if (engine::PointerEventTrigger* trigger = TriggerOf(ob)) trigger->RemoveEntry(entry.id);
}

// A button or trigger that no longer exists is skipped through its handle. Clearing the lists
// makes a second call harmless.
void EFPopupBtn::RemoveEvent() {
    for (const ButtonHook& hook : buttonHooks_)
        if (engine::Button* b = hook.button.Get()) b->onClick.Disconnect(hook.id);
    for (const TriggerHook& hook : triggerHooks_)
        if (engine::PointerEventTrigger* t = hook.trigger.Get()) t->RemoveEntry(hook.id);
    buttonHooks_.clear();
    triggerHooks_.clear();
}

// Leaves out the clicked button: with three active buttons, a click on one starts two routines.
void EFPopupBtn::RunEffectBtn(GameObject* ob) {
    for (const ButtonEF& e : Btn)
        if (e.Btn.Get() != ob && Active(e.Btn)) StartRoutine(CorouRunEffectBtn(e.Btn.Get()));
}

void EFPopupBtn::RunEffectTriger(GameObject* ob) {
    for (const ButtonTrigerEF& e : EventTriggers)
        if (e.BtnEvenTriger.Get() != ob && Active(e.BtnEvenTriger))
            StartRoutine(CorouRunEffectBtn(e.BtnEvenTriger.Get()));
}

engine::Routine EFPopupBtn::CorouRunEffectBtn(GameObject*) { co_await engine::NextFrame(); }

// --- recorded positions ---

void EFPopupBtn::GetPosDefaul() {
    // The first enable's positions are the ones restored for the component's life.
    if (recorded_) return;
    recorded_ = true;
    // Entries without an object are skipped, not stored as gaps: a Page of A, empty, B records two
    // positions. SetPosDefaul skips in the same way, so the index pairs up as long as the same
    // entries are set both times.
    for (const SceneItemEF& e : Page)
        if (e.page) localPositionDefaul.push_back(LocalXY(e.page.Get()));
    for (const ButtonTrigerEF& e : EventTriggers)
        if (e.BtnEvenTriger) localPosBtnTrigerDefaul.push_back(LocalXY(e.BtnEvenTriger.Get()));
    for (const ButtonEF& e : Btn)
        if (e.Btn) localPosBtnDefaul.push_back(LocalXY(e.Btn.Get()));
}

// Each of the three lists is walked with its own count from 0. The size checks make this do
// nothing when no positions have been recorded.
void EFPopupBtn::SetPosDefaul() {
    std::size_t i = 0;
    for (const SceneItemEF& e : Page)
        if (e.page && i < localPositionDefaul.size()) PlaceLocal(e.page.Get(), localPositionDefaul[i++]);
    i = 0;
    for (const ButtonTrigerEF& e : EventTriggers)
        if (e.BtnEvenTriger && i < localPosBtnTrigerDefaul.size())
            PlaceLocal(e.BtnEvenTriger.Get(), localPosBtnTrigerDefaul[i++]);
    i = 0;
    for (const ButtonEF& e : Btn)
        if (e.Btn && i < localPosBtnDefaul.size()) PlaceLocal(e.Btn.Get(), localPosBtnDefaul[i++]);
}

void EFPopupBtn::GetPosDefaulLight() {
    if (lightRecorded_) return;
    lightRecorded_ = true;
    for (const Light& e : LightBtn)
        if (e.LightEfBtn) PosLightDefaul.push_back(e.LightEfBtn->transform().localPosition().x);
}

// Just x was recorded, so a strip is put back at local y and z 0.
void EFPopupBtn::SetPosDefaulLight() {
    std::size_t i = 0;
    for (const Light& e : LightBtn)
        if (e.LightEfBtn && i < PosLightDefaul.size())
            PlaceLocal(e.LightEfBtn.Get(), {PosLightDefaul[i++], 0});
}

// --- shine strips ---

void EFPopupBtn::LightbtnEF() {
    for (const Light& e : LightBtn) {
        if (!e.LightEfBtn) continue;
        // Once the popup is inactive in the hierarchy, the repeat cancels itself instead of
        // starting more routines.
        if (!gameObject()->activeInHierarchy()) {
            CancelInvoke(kLight);
            return;
        }
        StartRoutine(RunLightBtns(e.LightEfBtn.Get(), ShowPageFull ? e.durationShowFull : e.duration));
    }
}

engine::Routine EFPopupBtn::RunLightBtns(GameObject* ob, float duration) {
    // The wait below can outlast the strip, so afterwards it is reached through this handle and
    // never through ob.
    engine::Handle<GameObject> strip(ob);
    const Vec3 p = ob->transform().localPosition();
    if (auto* image = ob->GetComponent<engine::Image>()) image->SetAlpha(0.3f);
    co_await engine::WaitForSeconds(duration);
    if (GameObject* g = strip.Get())
        engine::Tweens::MoveLocalX(g, p.x + RangeRunLight, timerunLight)
            .SetClock(engine::Clock::Real)
            .OnComplete([strip, p] {
                // Jumps back to where the strip began, ready for the next run: from x -100 with a
                // RangeRunLight of 300 it slides to 200, then returns to -100.
                if (GameObject* s = strip.Get()) s->transform().SetLocalPosition(p);
            });
}

// ShowPageFull is set first because LightbtnEF picks durationShowFull by it. The strips go back to
// rest before the new run, which takes its starting point from their current position.
void EFPopupBtn::ReCallShowPopup() {
    ShowPageFull = true;
    MoveBtnAndAddEvent();
    SetPosDefaulLight();
    LightbtnEF();
}

// --- disable and close ---

void EFPopupBtn::HidePopup() {
    GameObject* popup = gameObject();
    // Read before the jump to 1.02, so the shrink ends at half of the real scale: a popup at 1
    // goes from 1.02 to 0.5 in 0.15 s, while its alpha falls from 0.5 to 0 in 0.2 s.
    const Vec3 s = popup->transform().localScale();
    popup->transform().SetLocalScale({1.02f, 1.02f, s.z});
    engine::Tweens::Scale(popup, s / 2, 0.15f).SetEase(engine::Ease::Linear);
    if (auto* group = popup->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.5f);
        engine::UiTweens::Fade(group, 0, 0.2f).SetEase(engine::Ease::Linear);
    }
}

// Starts a routine for each page, even an empty entry; EffectClose does the filtering.
void EFPopupBtn::RunEffectClose(EventName, std::any) {
    for (const SceneItemEF& e : Page) StartRoutine(EffectClose(e.MoveType, e.page.Get(), e.duration));
}

// Only an active page of type FaceIn_Out gets past the first check, so a popup without one is not
// closed from here.
engine::Routine EFPopupBtn::EffectClose(::game::MoveType moveType, GameObject* ob, float duration) {
    if (!ob || !ob->activeInHierarchy() || moveType != ::game::MoveType::FaceIn_Out) co_return;
    StartRoutine(FadeOut(ob, duration));
    co_await engine::WaitForSeconds(duration);
    // Deactivating the popup leads to OnDisable, which stops the remaining routines, so the
    // shortest page decides: with 0.3 s and 0.5 s the popup closes after 0.3 s.
    gameObject()->SetActive(false);
}

}  // namespace game
