/*
 * Turns touches into the steps of three baby-care scenes. Each component is one step, selected by
 * pointClick and idCLick; BabyPoint feeds pointer events to the scene class's Press, Move and
 * Release and supplies the shared tool, counting and hint helpers. When a step succeeds, Complete
 * or Action marks it finished, raises a counter on the manager and schedules the next button and
 * its hint. The last step of a scene runs IeFinale, which ends in the manager's CheckEndGame.
 * Touches are ignored until the first Update has found the canvas and manager.
 */
#include "game/minigames/care/BabyCare.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/audio/Sound.h"
#include "game/core/ShowObject.h"
#include "game/minigames/UIPullPinGamePlay.h"

namespace game {

namespace {
constexpr const char* kCategory = "MiniGame";
constexpr float kTakeDelay = 0.1f;
using P = PointClick;
}  // namespace

// ---- shared ----

void BabyPoint::Awake() {
    PointClickBase::Awake();
    // Touches are taken on the button's object where there is one, which need not be the object
    // this component sits on.
    engine::GameObject* area = btnClick ? btnClick->gameObject() : gameObject();
    area_ = area;
    auto* trigger = area->GetComponent<engine::PointerEventTrigger>();
    if (!trigger) trigger = area->AddComponent<engine::PointerEventTrigger>();
    // The trigger may belong to another object and outlive this point, so its entries hold a
    // handle and check it instead of capturing this.
    engine::Handle<BabyPoint> self(this);
    using T = engine::EventTriggerType;
    trigger->AddEntry(T::PointerDown, [self](engine::PointerEventData& e) {
        if (BabyPoint* p = self.Get()) p->OnPointerDown(e);
    });
    trigger->AddEntry(T::Drag, [self](engine::PointerEventData& e) {
        if (BabyPoint* p = self.Get()) p->OnDrag(e);
    });
    trigger->AddEntry(T::PointerUp, [self](engine::PointerEventData& e) {
        if (BabyPoint* p = self.Get()) p->OnPointerUp(e);
    });
}

void BabyPoint::Update() {
    // A list closed under the finger switches the area off, so its release never arrives: end the
    // press here, as that release would.
    if (pressed_ && !(area_ && area_->activeInHierarchy())) {
        // Cleared first so this runs once per press. The last converted position stands in for the
        // one a real pointer-up would bring.
        pressed_ = false;
        Release(lastLocal_);
    }
    if (started_) return;
    // Everything below runs once. Until then OnPointerDown refuses presses, so Press can count on
    // this setup having been attempted.
    started_ = true;
    if (engine::Canvas* found = gameObject()->GetComponentInParent<engine::Canvas>()) {
        canvas = found;
        canvasRect = engine::RectTransform::Of(found->gameObject());
    }
    miniGameManager = MiniGameManager::Instance();
    OnFirst();
    StartRoutine(IeTake());
}

// Records the tool's resting place shortly after setup, only for steps whose Carries() is true.
// For the others targetRect is not set here, and Carry, PutBack and IsClose cope with a null one.
engine::Routine BabyPoint::IeTake() {
    co_await engine::WaitForSeconds(kTakeDelay);
    if (Carries() && actionStep1) {
        targetRect = engine::RectTransform::Of(actionStep1.Get());
        if (targetRect) startPos = targetRect->anchoredPosition();
    }
    AfterTake();
}

// Converts a screen point to canvas coordinates. It fails without a canvas, and the pointer
// handlers then drop the event.
bool BabyPoint::Local(engine::Vec2 screen, engine::Vec2& local) const {
    return canvasRect &&
           engine::RectTransform::ScreenPointToLocalPointInRectangle(*canvasRect, screen, local);
}

engine::Vec2 BabyPoint::CanvasOf(engine::Vec3 world) const {
    if (!canvasRect) return {world.x, world.y};
    const engine::Vec3 local = canvasRect->transform().InverseTransformPoint(world);
    return {local.x, local.y};
}

// The answer from Press decides the whole gesture: after a false, the drags and the release that
// follow are ignored until the next pointer-down.
void BabyPoint::OnPointerDown(engine::PointerEventData& e) {
    engine::Vec2 local;
    if (!started_ || !Local(e.position, local)) return;
    lastLocal_ = local;
    pressed_ = Press(local, e);
}

void BabyPoint::OnDrag(engine::PointerEventData& e) {
    engine::Vec2 local;
    if (!pressed_ || !Local(e.position, local)) return;
    lastLocal_ = local;
    Move(local);
}

void BabyPoint::OnPointerUp(engine::PointerEventData& e) {
    engine::Vec2 local;
    if (!pressed_) return;
    pressed_ = false;
    if (Local(e.position, local)) Release(local);
}

void BabyPoint::UpdateProgress(float time, float targetValue) {
    if (miniGameManager) miniGameManager->UpdateProgress(time, targetValue);
}

engine::Vec2 BabyPoint::ToolPos() const {
    return targetRect ? targetRect->anchoredPosition() : engine::Vec2{};
}

// The limit is inclusive: with completeDistance 50, a tool 30 to the side and 40 above is exactly
// 50 away and counts as close. Anchored positions are compared, so the tool and endPoint need
// matching parents and anchors for the distance to mean anything.
bool BabyPoint::IsClose() const {
    if (!targetRect || !endPoint) return false;
    const engine::Vec2 d = ToolPos() - endPoint->anchoredPosition();
    return std::sqrt(d.x * d.x + d.y * d.y) <= completeDistance;
}

bool BabyPoint::Gate(int counter) const {
    const MiniGameManager* m = miniGameManager.Get();
    if (!m) return false;
    // The leading 0 lets the 1-based counter number be used as the index. The range test comes
    // before the array access and keeps other numbers out.
    const int values[] = {0, m->stepComplete1, m->stepComplete2, m->stepComplete3, m->stepComplete4};
    return counter >= 1 && counter <= 4 && values[counter] >= 1;
}

void BabyPoint::Grab(engine::Vec2 local, bool showRegion, bool hideHand, bool takeOffset) {
    Show(regiontarget, showRegion);
    Show(actionStep1, true);
    if (hideHand) Hand(false);
    // Remembers where on the tool the finger landed, so the tool does not jump. Pressing at (120,
    // 80) with the tool at (100, 50) stores (20, 30), which Carry subtracts from each later finger
    // position. A caller that still has to move the tool passes takeOffset false and sets the
    // offset itself.
    if (takeOffset && targetRect) offset = local - targetRect->anchoredPosition();
}

void BabyPoint::Carry(engine::Vec2 local) {
    if (targetRect) targetRect->SetAnchoredPosition(local - offset);
}

void BabyPoint::PutBack(bool hide) {
    if (targetRect) targetRect->SetAnchoredPosition(startPos);
    if (hide) Show(actionStep1, false);
}

void BabyPoint::ButtonPicture(bool shown) {
    if (!btnClick) return;
    // Only the image is switched off. Deactivating the whole object would make Update end the
    // press that is just beginning.
    if (auto* picture = btnClick->gameObject()->GetComponent<engine::Image>()) picture->SetEnabled(shown);
}

// Adds one and reports whether the goal is reached: with completeCount 3 the third call returns
// true. Later calls would return true as well, so callers test isComplete before counting.
bool BabyPoint::Count() {
    ++count;
    UpdateProgress(static_cast<float>(count), static_cast<float>(completeCount));
    return count >= completeCount;
}

// Press, Move and Release all look at isComplete, so setting it here is what stops a finished step
// from being played again.
void BabyPoint::Finish() {
    isComplete = true;
    if (btnClick) btnClick->SetInteractable(false);
}

void BabyPoint::Counter(int which) {
    MiniGameManager* m = miniGameManager.Get();
    if (!m) return;
    // Pointers, so that the increment lands in the manager itself; which is 1-based, so 2 raises
    // stepComplete2. Numbers outside 1 to 4 are ignored.
    int* counters[] = {&m->stepComplete1, &m->stepComplete2, &m->stepComplete3, &m->stepComplete4};
    if (which >= 1 && which <= 4) ++*counters[which - 1];
}

void BabyPoint::Hand(bool shown) {
    if (miniGameManager) Show(miniGameManager->animHand, shown);
}

void BabyPoint::HandClip(const std::string& clip, float wait) {
    Later(wait, [this, clip] {
        // The manager and its hand are tested when the wait is over, since either may have gone by
        // then.
        if (miniGameManager && miniGameManager->anihand) miniGameManager->anihand->Play(clip);
    });
}

void BabyPoint::HintList(int list, float wait) {
    if (miniGameManager) miniGameManager->Hint(list, wait);
}

void BabyPoint::Bar(float wait) {
    if (TopbarMiniGameOld* bar = TopbarMiniGameOld::Instance()) bar->DeLayUpdate(wait);
}

// Null covers a missing manager, an index outside the list and an empty handle. The index is
// 0-based: At(2, 1) is the second point of list 2.
PointClickBase* BabyPoint::At(int list, int index) {
    if (!miniGameManager) return nullptr;
    MiniGameManager::List& points = miniGameManager->Clicks(list);
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index].Get() : nullptr;
}

void BabyPoint::Reveal(int list, int index, float wait) {
    Later(wait, [this, list, index] {
        // Looked up after the wait, so a list that changed or lost the point meanwhile is handled.
        if (PointClickBase* p = At(list, index)) p->ShowButton(true);
    });
}

void BabyPoint::CloseList(int list) {
    if (!miniGameManager) return;
    for (const auto& handle : miniGameManager->Clicks(list))
        if (PointClickBase* p = handle.Get()) p->ShowButton(false);
}

void BabyPoint::PlayAt(int list, int index, int slot, float wait) {
    Later(wait, [this, list, index, slot] {
        if (PointClickBase* p = At(list, index)) p->PlaySlot(slot);
    });
}

void BabyPoint::Ring(float time) {
    // The lambda captures nothing and takes its data as parameters, which the coroutine keeps in
    // its own frame. Captures would belong to the temporary lambda object and be gone after the
    // first suspension.
    StartRoutine([](BabyPoint* self, float t) -> engine::Routine {
        for (float shown = 0; shown < t;) {
            co_await engine::NextFrame();
            // Clamped so the ring ends exactly full: for a time of 1 and frames of 0.4 s it
            // reports 0.4, 0.8 and 1.
            shown = std::min(t, shown + engine::Time::deltaTime());
            self->UpdateProgress(shown, t);
        }
    }(this, time));
}

void BabyPoint::Later(float wait, std::function<void()> fn) {
    // Without a wait the action runs at once, before Later returns, so its place among the
    // caller's other steps matters.
    if (wait <= 0) {
        fn();
        return;
    }
    // The wait and function are parameters for the same reason as in Ring: they must survive the
    // suspension.
    StartRoutine([](float w, std::function<void()> f) -> engine::Routine {
        co_await engine::WaitForSeconds(w);
        f();
    }(wait, std::move(fn)));
}

void BabyPoint::Eye(const std::string& clip, engine::ClipAnimation* eye) {
    if (eye) eye->Play(clip);
}

// Keeps the restart popup from being opened while a finale plays.
void BabyPoint::DisableHome() {
    if (UIPullPinGamePlay* hud = UIPullPinGamePlay::Instance())
        if (hud->btnHome) hud->btnHome->SetInteractable(false);
}

// ---- baby scene 1: bath and dressing ----

bool CsMinigameBaby1::Carries() const {
    // These are the steps that drag a tool. POINT4 with idCLick 0 is a tap and is handled in
    // Action.
    return (pointClick == P::POINT1 && idCLick == 0) || pointClick == P::POINT2 || pointClick == P::POINT3 ||
           (pointClick == P::POINT4 && idCLick == 1) || pointClick == P::POINT5;
}

void CsMinigameBaby1::AfterTake() {
    // Only the opening step hints for itself; the later steps get their hand clip from the step
    // before them.
    if (pointClick != P::POINT1 || idCLick != 0) return;
    Show(regiontarget, true);
    HandClip("aniHandMinigame1_Step1");
}

void CsMinigameBaby1::Action() {
    // Read before the base call, so that a step finished earlier is not counted a second time.
    const bool done = isComplete;
    PointClickBase::Action();
    if (done || pointClick != P::POINT4 || idCLick != 0) return;
    const float s1 = Slot(1);
    Finish();
    Hand(false);
    Counter(2);
    PlaySlot(1);
    Bar(s1);
    HintList(2, s1);
    // The next button appears at once, while its hint and the top bar wait for the clip.
    Reveal(2, 1, 0);
    HandClip("aniHandMinigame1_Step3_1", s1);
}

bool CsMinigameBaby1::Press(engine::Vec2 local, engine::PointerEventData& e) {
    if (isComplete || !miniGameManager) return false;
    switch (pointClick) {
        case P::POINT1:
            if (idCLick != 0) return false;
            Grab(local);
            return true;
        case P::POINT2:
        case P::POINT3:
            // Opened by POINT1, whose completion raises counter 1.
            if (!Gate(1)) return false;
            if (pointClick == P::POINT2) ButtonPicture(false);
            Grab(local);
            return true;
        case P::POINT4:
            if (idCLick != 1) return false;
            ButtonPicture(false);
            // The hand is left showing here; Move hides it once the tool is really dragged.
            Grab(local, true, false);
            return true;
        case P::POINT5: {
            if (!Gate(2)) return false;
            // No offset yet: the tool is about to be moved onto the pressed item, and the offset
            // is measured after that.
            Grab(local, true, true, false);
            engine::GameObject* under = e.pointerEnter.Get();
            StepID* picked = under ? under->GetComponent<StepID>() : nullptr;
            if (!picked) return true;
            // This one step serves several items. The StepID under the finger says which was
            // picked, and its id replaces idCLick and selects the sprite. With four sprites the
            // ids 0 to 3 change the look; any other id keeps the current one.
            step = picked;
            idCLick = picked->id;
            if (auto* picture = under->GetComponent<engine::Image>()) picture->SetEnabled(false);
            const engine::Vec3 at = under->transform().position();
            if (engine::GameObject* tool = actionStep1.Get()) {
                tool->transform().SetPosition(at);
                if (auto* look = tool->GetComponent<engine::Image>();
                    look && idCLick >= 0 && idCLick < static_cast<int>(lstSpriteStep5.size()))
                    look->SetSprite(lstSpriteStep5[idCLick]);
            }
            startPos = CanvasOf(at);
            if (targetRect) offset = local - targetRect->anchoredPosition();
            return true;
        }
        default:
            return false;
    }
}

// POINT1 and POINT4 are rubbing steps: each drag event with the tool in range adds one, so
// completeCount is a number of events, not of separate touches. The other steps are only carried
// here and are judged when released.
void CsMinigameBaby1::Move(engine::Vec2 local) {
    if (isComplete) return;
    Carry(local);
    if (pointClick == P::POINT1) {
        if (!IsClose()) return;
        Sound(&AudioManager::Sound_Minigame1_Step1);
        if (Count()) Complete();
    } else if (pointClick == P::POINT4) {
        Hand(false);
        if (!IsClose()) return;
        Sound(&AudioManager::Sound_Minigame1_Step3);
        // Before the count: a finishing count plays the completion clip, which this would cut.
        PlaySlot(2);
        if (Count()) Complete();
    }
}

void CsMinigameBaby1::Reset() {
    PutBack(true);
    ButtonPicture(true);
    Show(regiontarget, true);
}

void CsMinigameBaby1::Release(engine::Vec2) {
    if (!gameObject()->activeInHierarchy() || !miniGameManager) return;
    if (isComplete) {
        // Finished during this press: the tool still in the finger goes home, nothing is hinted again.
        if (actionStep1 && actionStep1->activeSelf()) PutBack(true);
        return;
    }
    switch (pointClick) {
        case P::POINT1:
            Show(regiontarget, false);
            Hand(true);
            PutBack(true);
            HandClip("aniHandMinigame1_Step1");
            break;
        case P::POINT2:
        case P::POINT3:
            Sound(pointClick == P::POINT2 ? &AudioManager::Sound_Minigame1_Step2
                                          : &AudioManager::Sound_Minigame1_Step1);
            Hand(true);
            // Tested while the tool is still where the finger left it; Reset moves it back to its
            // start.
            if (IsClose()) {
                Complete();
            } else {
                Reset();
                HandClip(pointClick == P::POINT2 ? "aniHandMinigame1_Step2" : "aniHandMinigame1_Idle");
            }
            break;
        case P::POINT4:
            Hand(true);
            Reset();
            PlaySlot(3);
            HandClip("aniHandMinigame1_Step3_1");
            break;
        case P::POINT5:
            Show(regiontarget, false);
            Hand(true);
            if (IsClose()) {
                Complete();
                break;
            }
            PutBack(true);
            // The picked item's own picture was hidden by Press, so a missed drop has to bring it
            // back.
            if (step)
                if (auto* picture = step->gameObject()->GetComponent<engine::Image>())
                    picture->SetEnabled(true);
            HandClip("aniHandMinigame1_Step4");
            break;
        default:
            break;
    }
}

// Runs once the step's goal is met. In most cases s1 is the wait that holds back the hints, the
// top bar and the next button until the clip from slot 1 has had its time, while counters and
// hiding take effect at once.
void CsMinigameBaby1::Complete() {
    const float s1 = Slot(1);
    Finish();
    switch (pointClick) {
        case P::POINT1:
            PlaySlot(1);
            Counter(1);
            Show(regiontarget, false);
            HintList(2, s1);
            Bar(s1);
            Reveal(2, 0, s1);
            HandClip("aniHandMinigame1_Idle", s1);
            PlayAt(2, 0, 3);
            PlayAt(2, 0, 2, s1);
            // This may hide the button still under the finger; Update then ends the press in place
            // of the missing pointer-up.
            CloseList(1);
            break;
        case P::POINT2:
            PlaySlot(1);
            Show(actionStep1, false);
            Show(regiontarget, false);
            // POINT2, POINT3 and both forms of POINT4 raise this counter, and any one of them is
            // enough for the Gate(2) that POINT5 checks.
            Counter(2);
            HintList(2, s1);
            Bar(s1);
            Reveal(2, 1, s1);
            HandClip("aniHandMinigame1_Step3", s1);
            Ring(s1);
            PlayAt(2, 0, 3);
            PlayAt(2, 0, 2, s1);
            break;
        case P::POINT3: {
            Show(actionStep1, false);
            Show(regiontarget, false);
            PlayAt(2, 0, 2);
            Counter(2);
            PointClickBase* first = At(2, 0);
            // The clip plays on another point, so the wait is taken from that point's slot. If the
            // point is missing the wait is 0 and the follow-ups run at once.
            const float w = first ? first->Slot(2) : 0.f;
            HintList(3, w);
            Bar(w);
            HandClip("aniHandMinigame1_Idle", w);
            Reveal(3, 0, w);
            Ring(w);
            PlayAt(2, 0, 3);
            PlayAt(2, 0, 2, w);
            CloseList(2);
            break;
        }
        case P::POINT4:
            PlaySlot(1);
            Show(regiontarget, false);
            Counter(2);
            HintList(3, s1);
            PlayAt(2, 0, 4);
            Bar(s1);
            Reveal(3, 0, s1);
            HandClip("aniHandMinigame1_Step4", s1);
            CloseList(2);
            break;
        case P::POINT5:
            Hand(false);
            // The drop only had to be within completeDistance, so the tool is snapped to the exact
            // spot.
            if (targetRect && endPoint) targetRect->SetAnchoredPosition(endPoint->anchoredPosition());
            Counter(3);
            PlaySlot(1);
            Bar(0.5f);
            if (finale_) StopRoutine(finale_);
            finale_ = StartRoutine(IeFinale());
            PlayAt(2, 0, 4);
            break;
        default:
            break;
    }
}

// The before object shows at 0.5 s, the sound plays at 1.3 s, and at 3.3 s the object is hidden
// and the end check requested. The tests after each wait stop the sequence if the scene was closed
// in between.
engine::Routine CsMinigameBaby1::IeFinale() {
    DisableHome();
    co_await engine::WaitForSeconds(0.5f);
    if (!gameObject()->activeInHierarchy() || !miniGameManager) co_return;
    Show(miniGameManager->before, true);
    co_await engine::WaitForSeconds(0.8f);
    if (!gameObject()->activeInHierarchy()) co_return;
    Sound(&AudioManager::Sound_Minigame_all);
    co_await engine::WaitForSeconds(2.f);
    if (!gameObject()->activeInHierarchy() || !miniGameManager) co_return;
    Show(miniGameManager->before, false);
    miniGameManager->CheckEndGame(0.1f);
}

// ---- baby scene 2: soothing and feeding ----

void CsMinigameBaby2::OnFirst() { Eye("Eye", eye.Get()); }

bool CsMinigameBaby2::Carries() const { return pointClick == P::POINT2 || pointClick == P::POINT4; }

void CsMinigameBaby2::Action() { PointClickBase::Action(); }

// POINT3 has its clip on another point, the second of list 2, in slot 3; the other steps use their
// own slot 1. Press and Release both go through this pair, so they start and pause the same clip.
PointClickBase* CsMinigameBaby2::HoldOwner() { return pointClick == P::POINT3 ? At(2, 1) : this; }
int CsMinigameBaby2::HoldSlot() const { return pointClick == P::POINT3 ? 3 : 1; }

void CsMinigameBaby2::Particles(bool on) {
    if (!_parStep) return;
    if (on)
        _parStep->Play();
    else
        _parStep->Stop();
}

void CsMinigameBaby2::Update() {
    // The base goes first because it may end a lost press, and that Release clears ischeckUpdate
    // before another count is added.
    BabyPoint::Update();
    if (!ischeckUpdate || isComplete || (pointClick != P::POINT1 && pointClick != P::POINT3)) return;
    // Holding counts once per frame: a completeCount of 120 takes two seconds at 60 frames per
    // second. Letting go keeps the count, so a hold can be made in several parts.
    const bool reached = Count();
    // POINT1 sounds once per hold, because Release resets isAudio. POINT3 sounds only on the first
    // counted frame of the whole step.
    if (pointClick == P::POINT1 ? !isAudio : count == 1) Sound(&AudioManager::Sound_Minigame2_Step1);
    isAudio = true;
    if (reached) Complete();
}

bool CsMinigameBaby2::Press(engine::Vec2 local, engine::PointerEventData&) {
    if (isComplete || !miniGameManager) return false;
    switch (pointClick) {
        case P::POINT1:
        case P::POINT3:
            Particles(true);
            Hand(false);
            if (PointClickBase* owner = HoldOwner()) {
                // The first hold starts the clip from its beginning. Later holds only set the
                // speed back to 1, continuing from where Release froze it at 0.
                if (count == 0)
                    owner->PlaySlot(HoldSlot());
                else if (owner->animStep1)
                    owner->animStep1->SetSpeed(owner->SlotName(HoldSlot()), 1);
            }
            ischeckUpdate = true;
            return true;
        case P::POINT2:
        case P::POINT4:
            ButtonPicture(false);
            Grab(local);
            return true;
        default:
            return false;
    }
}

void CsMinigameBaby2::Move(engine::Vec2 local) {
    // Steps that are held gain nothing from movement; Update does their counting.
    if (isComplete || pointClick == P::POINT1 || pointClick == P::POINT3) return;
    Carry(local);
    const bool close = IsClose();
    if (pointClick == P::POINT2 && idCLick == 0) {
        if (close)
            Complete();
        else
            HandClip("AniHandMinigame2_Step2");
    } else if (pointClick == P::POINT2) {
        if (animStep1 && !timeAnimS1.empty()) {
            if (!animStep1->IsPlaying(timeAnimS1)) PlaySlot(1);
            // Release freezes this clip by setting its speed to 0, so the speed must be restored
            // even when the clip did not need restarting.
            animStep1->SetSpeed(timeAnimS1, 1);
        }
        Eye("Eye1", eye.Get());
        // Once per press: drag events come in quick succession and would restart the sound each
        // time.
        if (!isAudio) Sound(&AudioManager::Sound_Minigame2_Step2);
        isAudio = true;
        if (close && Count()) Complete();
    } else if (pointClick == P::POINT4 && idCLick == 0 && close) {
        Eye("Eye1", eye.Get());
        Sound(&AudioManager::Sound_Minigame1_Step1);
        if (Count()) Complete();
    }
}

void CsMinigameBaby2::Reset() {
    Show(regiontarget, false);
    ButtonPicture(true);
    PutBack(true);
    Hand(true);
}

void CsMinigameBaby2::Release(engine::Vec2) {
    const bool done = isComplete;
    // POINT3 is left out because its sound goes by the count, not by this flag.
    if (pointClick != P::POINT3) isAudio = false;
    ischeckUpdate = false;
    if (done) {
        // Finished while the finger was down: the tool goes home if it is still showing, and no
        // hint is given.
        if (actionStep1 && actionStep1->activeSelf()) PutBack(true);
        return;
    }
    const float s1 = Slot(1);
    switch (pointClick) {
        case P::POINT1:
        case P::POINT3:
            Particles(false);
            Hand(true);
            if (PointClickBase* owner = HoldOwner(); owner && owner->animStep1)
                owner->animStep1->SetSpeed(owner->SlotName(HoldSlot()), 0);
            break;
        case P::POINT2:
            if (idCLick == 0) {
                Reset();
                if (IsClose()) Complete();
            } else {
                HandClip("AniHandMinigame2_Step21", s1);
                Reset();
                if (animStep1 && !timeAnimS1.empty()) animStep1->SetSpeed(timeAnimS1, 0);
                Eye("Eye", eye.Get());
            }
            break;
        case P::POINT4:
            // The two POINT4 steps are judged differently. With idCLick 0 progress is counted in
            // Move, so an unfinished release is simply a pause; the other one depends on where the
            // tool is dropped.
            if (idCLick == 0) {
                HandClip("AniHandMinigame2_Step40");
                Reset();
                Eye("Eye", eye.Get());
            } else if (IsClose()) {
                Complete();
            } else {
                HandClip("AniHandMinigame2_Step41", s1);
                Reset();
            }
            break;
        default:
            break;
    }
}

void CsMinigameBaby2::Complete() {
    const float s1 = Slot(1);
    Finish();
    switch (pointClick) {
        case P::POINT1:
            Particles(false);
            // Completion comes from inside Update with the finger still down, so the hold has to
            // be switched off here.
            ischeckUpdate = false;
            isAudio = false;
            Counter(1);
            HintList(2, 0.1f);
            Bar(0.1f);
            Reveal(2, 0, 0.1f);
            HandClip("AniHandMinigame2_Step2");
            CloseList(1);
            break;
        case P::POINT2:
            if (idCLick == 0) {
                Show(regiontarget, false);
                Counter(2);
                PlaySlot(1);
                HintList(2, s1);
                // Only the first button closes, as the next step is the second button of the same
                // list.
                if (PointClickBase* first = At(2, 0)) first->ShowButton(false);
                Reveal(2, 1, s1);
                HandClip("AniHandMinigame2_Step21", s1);
            } else {
                // This step ends with slot 2, so its follow-ups wait on that slot instead of slot
                // 1.
                const float s2 = Slot(2);
                Show(regiontarget, false);
                Show(actionStep1, false);
                Counter(2);
                PlaySlot(2);
                HintList(3, s2);
                PlayAt(2, 0, 2);
                Bar(s2);
                Reveal(3, 0, s2);
                CloseList(2);
            }
            break;
        case P::POINT3:
            Particles(false);
            ischeckUpdate = false;
            isAudio = false;
            Eye("Eye", eye.Get());
            Counter(3);
            HintList(4, 0.1f);
            PlayAt(4, 0, 1);
            PlayAt(1, 0, 2);
            Bar(0.1f);
            Reveal(4, 0, 0.1f);
            HandClip("AniHandMinigame2_Step40", s1);
            CloseList(3);
            break;
        case P::POINT4:
            if (idCLick == 0) {
                Show(regiontarget, false);
                Counter(4);
                Eye("Eye", eye.Get());
                PlaySlot(2);
                HintList(4, s1);
                if (PointClickBase* first = At(4, 0)) first->ShowButton(false);
                Bar(s1);
                Reveal(4, 1, s1);
                HandClip("AniHandMinigame2_Step41", s1);
            } else {
                Show(regiontarget, false);
                Show(actionStep1, false);
                Counter(4);
                Eye("Eye2", eye.Get());
                PlaySlot(1);
                Bar(s1);
                // The last step of the scene: instead of revealing another button it hands over to
                // the finale.
                StartRoutine(IeFinale());
                CloseList(4);
            }
            break;
        default:
            break;
    }
}

// The sound starts at once, the before object shows from 0.5 s to 3.3 s, and then the end check is
// requested. The manager is tested again after each wait.
engine::Routine CsMinigameBaby2::IeFinale() {
    DisableHome();
    Sound(&AudioManager::Sound_Minigame_all);
    co_await engine::WaitForSeconds(0.5f);
    if (miniGameManager) Show(miniGameManager->before, true);
    co_await engine::WaitForSeconds(2.8f);
    Eye("Eye2", eye.Get());
    if (!miniGameManager) co_return;
    Show(miniGameManager->before, false);
    miniGameManager->CheckEndGame(0.1f);
}

// ---- baby scene 3: care ----

void CsMinigameBaby3::OnFirst() { Eye("Eye", eye.Get()); }

bool CsMinigameBaby3::Carries() const {
    return (pointClick == P::POINT1 && idCLick >= 0 && idCLick <= 2) ||
           (pointClick == P::POINT2 && idCLick == 0) || pointClick == P::POINT3;
}

void CsMinigameBaby3::AfterTake() {
    if (pointClick == P::POINT1 && idCLick == 0) HandClip("aniHandMinigame3_Step11");
}

void CsMinigameBaby3::Action() {
    const bool done = isComplete;
    PointClickBase::Action();
    // POINT4 is a tap, so the whole step is completed here, without Complete.
    if (done || pointClick != P::POINT4) return;
    const float s1 = Slot(1);
    Sound(&AudioManager::Sound_Minigame_all);
    Finish();
    PlaySlot(1);
    Counter(4);
    Hand(false);
    Bar(s1);
    // The wait is passed along so the finale lets the slot 1 clip have its time before asking for
    // the end check.
    StartRoutine(IeFinale(s1));
    Eye("Eye3", eye.Get());
}

bool CsMinigameBaby3::Press(engine::Vec2 local, engine::PointerEventData&) {
    if (isComplete || !miniGameManager) return false;
    switch (pointClick) {
        case P::POINT1:
            Sound(&AudioManager::Sound_Minigame1_Step1);
            Grab(local);
            return true;
        case P::POINT2:
            Grab(local, false);
            return true;
        case P::POINT3:
            Grab(local);
            return true;
        case P::POINT4:
            return true;  // a tap: its release still tidies up
        default:
            return false;
    }
}

// POINT1 and POINT3 finish as soon as the tool comes within range, with the finger still down.
// POINT2 is stroked back and forth instead.
void CsMinigameBaby3::Move(engine::Vec2 local) {
    if (isComplete || pointClick == P::POINT4) return;
    Carry(local);
    if (pointClick == P::POINT2)
        Stroke();
    else if (IsClose())
        Complete();
}

// Counts strokes by change of direction. Say startPos.x is 100, completeDistance 50 and the last
// stroke went left: reaching 120 is a right stroke, adds one and moves startPos to 120. Going on
// to 130 adds nothing, and coming back to 110 gives dx -10, a left stroke and a second point.
void CsMinigameBaby3::Stroke() {
    if (!targetRect) return;
    const float dx = CanvasOf(targetRect->transform().position()).x - startPos.x;
    if (dx > completeDistance) return;
    Eye("Eye1", eye.Get());
    int direction = 0;
    if (dx > 0 && lastDirection != 1)
        direction = 1;
    else if (dx < 0 && lastDirection != -1)
        direction = -1;
    if (direction != 0) {
        Count();
        lastDirection = direction;
        // Each stroke is measured from where the last one was counted, so a turn is noticed
        // without going back to the first position.
        startPos = CanvasOf(targetRect->transform().position());
        PlaySlot(direction > 0 ? 2 : 1);
        engine::Transform& tool = targetRect->transform();
        const engine::Vec3 scale = tool.localScale();
        // Mirrors the tool to face its stroke: a scale of 0.8 becomes -0.8 to the right and 0.8 to
        // the left. Taking the absolute value first keeps the result independent of the current
        // sign.
        tool.SetLocalScale({direction > 0 ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y, scale.z});
        ENGINE_LOG_INFO(kCategory, "{}{}",
                        direction > 0 ? "Vuốt phải +1 | Score = " : "Vuốt trái +1 | Score = ", count);
        Sound(&AudioManager::Sound_Minigame3_Step2);
    }
    if (count >= completeCount) Complete();
}

void CsMinigameBaby3::Release(engine::Vec2) {
    if (isComplete) return;
    switch (pointClick) {
        case P::POINT1:
        case P::POINT3:
            // Move completes the step once the tool is in range, so what follows is for a miss.
            if (IsClose()) break;
            Show(regiontarget, false);
            Show(actionStep1, true);
            Hand(true);
            // The tool stays visible after a miss and only returns to its place.
            PutBack(false);
            if (pointClick == P::POINT3)
                HandClip("aniHandMinigame3_Step30");
            else if (idCLick == 0)
                HandClip("aniHandMinigame3_Step11");
            else if (idCLick == 1)
                HandClip("aniHandMinigame3_Step12");
            break;
        case P::POINT2:
            Show(regiontarget, false);
            Hand(true);
            PutBack(true);
            HandClip("aniHandMinigame3_Step2");
            break;
        case P::POINT4:
            Show(regiontarget, false);
            Hand(true);
            PutBack(true);
            break;
        default:
            break;
    }
}

void CsMinigameBaby3::Complete() {
    const float s1 = Slot(1);
    Finish();
    switch (pointClick) {
        case P::POINT1: {
            PlaySlot(1);
            Show(regiontarget, false);
            Show(actionStep1, false);
            if (targetRect && endPoint) targetRect->SetAnchoredPosition(endPoint->anchoredPosition());
            Counter(1);
            Hand(false);
            // The three POINT1 tools form a chain: 0 reveals 1 and 1 reveals 2 within list 1, and
            // tool 2 opens list 2 and closes the first.
            HintList(idCLick == 2 ? 2 : 1, s1);
            Bar(s1);
            if (idCLick == 0) {
                Reveal(1, 1, s1);
                HandClip("aniHandMinigame3_Step12", s1);
            } else if (idCLick == 1) {
                Reveal(1, 2, s1);
                HandClip("aniHandMinigame3_Step13", s1);
            } else {
                Reveal(2, 0, s1);
                HandClip("aniHandMinigame3_Step2", s1);
                CloseList(1);
            }
            break;
        }
        case P::POINT2: {
            // The closing clip is in slot 3, since slots 1 and 2 are the left and right strokes.
            const float s3 = Slot(3);
            Counter(2);
            Eye("Eye", eye.Get());
            PlaySlot(3);
            Show(actionStep1, false);
            Show(regiontarget, false);
            Bar(s3);
            HandClip("aniHandMinigame3_Step30", s3);
            HintList(3, s3);
            Reveal(3, 0, s1);
            CloseList(2);
            break;
        }
        case P::POINT3:
            PlaySlot(1);
            Show(regiontarget, false);
            Show(actionStep1, false);
            if (targetRect && endPoint) targetRect->SetAnchoredPosition(endPoint->anchoredPosition());
            Counter(3);
            Hand(false);
            HintList(4, s1);
            Bar(s1);
            Reveal(4, 0, s1);
            Ring(s1);
            HandClip("aniHandidle", s1);
            Later(s1, [this] { Eye("Eye2", eye.Get()); });
            break;
        default:
            break;
    }
}

// Receives the length to wait from Action and asks for the end check afterwards, if the manager is
// still there.
engine::Routine CsMinigameBaby3::IeFinale(float wait) {
    DisableHome();
    co_await engine::WaitForSeconds(wait);
    if (miniGameManager) miniGameManager->CheckEndGame(0.5f);
}

namespace {
const bool kRegistered = [] {
    RegisterPointClickBase();
    engine::TypeRegistry::Register<StepID>("StepID").Field("id", &StepID::id);
    using B = BabyPoint;
    // Registered as abstract: it only contributes the shared fields, which the three scene classes
    // take over through Base.
    engine::TypeRegistry::RegisterAbstract<B>("BabyPoint")
        .Base<PointClickBase>()
        .Field("idCLick", &B::idCLick)
        .Field("regiontarget", &B::regiontarget)
        .Field("actionStep1", &B::actionStep1)
        .Field("endPoint", &B::endPoint)
        .Field("completeDistance", &B::completeDistance)
        .Field("completeCount", &B::completeCount);
    engine::TypeRegistry::Register<CsMinigameBaby1>("CsMinigameBaby1")
        .Base<B>()
        .Field("lstSpriteStep5", &CsMinigameBaby1::lstSpriteStep5);
    engine::TypeRegistry::Register<CsMinigameBaby2>("CsMinigameBaby2")
        .Base<B>()
        .Field("eye", &CsMinigameBaby2::eye)
        .Field("_parStep", &CsMinigameBaby2::_parStep);
    engine::TypeRegistry::Register<CsMinigameBaby3>("CsMinigameBaby3")
        .Base<B>()
        .Field("eye", &CsMinigameBaby3::eye);
    return true;
}();
}  // namespace

}  // namespace game
