// The step machine: one routine per step (prologue, wait, delay, show), the show itself, and the
// automatic advance.
#include <any>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/map/TopbarManager.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/profile/FashionController.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialWaits.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

std::string Translate(const std::string& key) {
    std::string text = engine::LocalizationManager::GetTranslation(key);
    // An empty translation shows the key itself, so a missing text stays visible instead of
    // leaving an empty bubble.
    return text.empty() ? key : text;
}

CusObject* FirstPatient() {
    CusController* patients = CusController::Instance();
    if (!patients || patients->_ListCus.empty()) return nullptr;
    return patients->_ListCus.front().Get();
}

}  // namespace

// Raising run_ is what retires older routines: each keeps the value it started with and quits
// after a wait once the two differ. It has to happen before StartRoutine, because the new routine
// takes its own copy of run_ first.
void TutorialManage::StartStep() {
    stepShown_ = false;
    ++run_;
    StartRoutine(WaitShowStepTutorials());
}

engine::Routine TutorialManage::WaitShowStepTutorials() {
    const int run = run_;
    HideAll();
    if (idStep >= 1)
        if (TutorialTarget* target = tutorialTarget.Get()) target->SetFocusTarget(TypeTutorials::None);
    action = nullptr;
    isOrder = false;
    // Running out of steps is the normal end of the tutorial, not an error.
    if (!CurrentStep()) {
        OnFinish();
        co_return;
    }
    // A copy: a later request replaces the list while this routine may still read its step.
    const ItemStepTutorial step = *CurrentStep();
    // Undoes what an earlier step with LayerCanvas 1 did to the canvas. Other values leave the
    // canvas alone here and are handled by ApplyLayer once the step is shown.
    if (step.LayerCanvas == 0)
        if (engine::Canvas* canvas = objCanvas.Get()) {
            canvas->SetSortingOrder(0);
            canvas->SetSortingLayerName("Tutorial");
        }
    ShowBlock(false);
    if (step.isBlock)
        ShowBlock(true);
    else
        isCanShowAutoHand = true;
    HaveTutorials = true;
    // Lowers the flag for the length of the wait. It is raised again before LoadStep, or earlier
    // by ScriptedPatients for types 2 to 4.
    if (step.InitCus == 1) isTutorial = false;
    if (CusController* patients = CusController::Instance()) patients->AddTypeCusTut(step.IdTypeCus);
    if (!step.isHideNavi) {
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
        TopbarManager::HideTopbarMap();
    }
    NurseHold(step);
    // While a step is still waiting to appear the blur is hidden, so it doesn't cover the game;
    // SetTarget decides on it again later.
    if (step.typeWaitShowStep != 0 || step.timeWaitShowStep != 0)
        if (TutorialTarget* target = tutorialTarget.Get()) Show(target->objBlur, false);
    ScriptedPatients(step);
    bool finished = false;
    co_await TutorialWaits::Wait(*this, step, finished);
    // The wait can end the routine through finished, and another step may have started while this
    // one was suspended. Without the run comparison the old routine would go on to show a step
    // over the newer one.
    if (finished || run != run_) co_return;
    co_await engine::WaitForSeconds(step.timeWaitShowStep);
    if (run != run_) co_return;
    isTutorial = true;
    hasTutorial = true;
    LoadStep();
    // LoadStep may have finished or restarted the tutorial, hence the repeated check. This call
    // must come after it, because SetAction hides the skip button for click types 0 to 3.
    if (run == run_ && CurrentStep()) ShowSkip(step.isSkip);
}

// Three steps with isMoveNurse true, true, false set isNurseBusy to false, true, false. A step
// that doesn't hold, after another that didn't, leaves the nurse's flag untouched, so other code's
// value survives.
void TutorialManage::NurseHold(const ItemStepTutorial& step) {
    NurseController* nurses = NurseController::Instance();
    NurseMovement* nurse = nurses ? nurses->nurseMovement.Get() : nullptr;
    if (!nurse) return;
    if (step.isMoveNurse) {
        // A run of holding steps holds the nurse from its second step on.
        nurse->isNurseBusy = isMoveNurse;
        isMoveNurse = true;
    } else if (isMoveNurse) {
        nurse->isNurseBusy = false;
        isMoveNurse = false;
    }
}

void TutorialManage::ScriptedPatients(const ItemStepTutorial& step) {
    CusController* patients = CusController::Instance();
    if (!patients) return;
    const std::vector<int>* orders = &step.LstOrder;
    switch (step.TypeInitCus) {
        case 1:
            patients->InitCusTutorials(false, 0, nullptr, false);
            break;
        case 2:
            // Raised before the patient is created, which also reverses the lowering done for
            // InitCus 1.
            isTutorial = true;
            patients->InitCusTutorials(true, step.IdOrder, orders, true);
            break;
        case 3:
            isTutorial = true;
            patients->InitCusTutorials(true, step.IdOrder, orders, true);
            patients->InitCusTutorials(true, step.IdOrder, orders, true);
            break;
        case 4:
            isTutorial = true;
            patients->InitCusTutorials(true, step.IdOrder, orders, false);
            break;
        case 5:
            patients->InitCusTutorials(false, 2, nullptr, false);
            break;
        default:
            break;
    }
}

void TutorialManage::LoadStep() {
    isCanShowAutoHand = false;
    if (!CurrentStep()) {
        OnFinish();
        return;
    }
    const int run = run_;
    SetConversation();
    SetAction();
    SetTarget();
    // The setters above can abandon the tutorial, so the step is looked up again before a
    // reference to it is taken.
    if (run != run_ || !CurrentStep()) return;
    const ItemStepTutorial& step = *CurrentStep();
    ApplyLayer(step);
    TweakFirstPatient(step);
    // The tutorial is stored as done when its finishing step is shown, not when the player leaves
    // that step.
    if (step.isFinish) SetTutorial(KeySaveTut, 1);
    stepShown_ = true;
    if (step.typeDelayNextStep != 0) StartRoutine(DelayAutoNextStep());
}

void TutorialManage::ApplyLayer(const ItemStepTutorial& step) {
    const int level = GameData::OnGetLevel();
    switch (step.LayerCanvas) {
        case 1:
            if (engine::Canvas* canvas = objCanvas.Get()) {
                canvas->SetSortingLayerName("GamePlay");
                canvas->SetSortingOrder(99);
            }
            break;
        case 2:
            // The level popup's goal panel is lifted above the tutorial's cover on the first step only.
            if (level == 1)
                if (engine::GameObject* goal = TutorialTarget::ScreenObject("SellectLevel", "objGoal")) {
                    engine::Canvas* canvas = goal->GetComponent<engine::Canvas>();
                    if (!canvas) canvas = goal->AddComponent<engine::Canvas>();
                    // Only step 0 overrides the sorting. A later step with this layer value
                    // switches it off again on the same canvas.
                    canvas->SetOverrideSorting(idStep == 0);
                    canvas->SetSortingLayerName("Loading");
                }
            break;
        case 3:
            if (level == 5)
                if (engine::Canvas* canvas = objCanvas.Get())
                    if (auto* image = canvas->gameObject()->GetComponent<engine::Image>())
                        image->SetColor({0, 0, 0, 0.6f});
            break;
        case 4:
            // The wardrobe's model stands above the cover, so the tour shows what is put on.
            if (FashionController* wardrobe = FashionController::Instance())
                if (engine::SkeletonAnimation* model = wardrobe->McFashion.Get())
                    model->SetSortingLayerName("Tutorial");
            break;
        default:
            break;
    }
}

// An IdOrder of 0 means the patient keeps the order it has. Otherwise the list is emptied before
// it is refilled, so the scripted order replaces the old one. With no patient present nothing
// changes, isOrder included.
void TutorialManage::TweakFirstPatient(const ItemStepTutorial& step) {
    CusObject* first = FirstPatient();
    if (!first) return;
    if (step.IdOrder != 0) {
        isOrder = true;
        first->LstOrder1->clear();
        first->RandomOrderCus(*first->LstOrder1, step.IdOrder, &step.LstOrder);
    } else {
        isOrder = false;
    }
    if (step.timeCus) first->timeCus = kPatienceSeconds;
}

void TutorialManage::SetConversation() {
    const ItemStepTutorial* step = CurrentStep();
    TutorialConversation* bubble = tutorialConversation.Get();
    if (!step || !step->conversation) {
        Show(bubble, false);
        return;
    }
    if (!bubble) {
        Abandon("the bubble");
        return;
    }
    const ItemConversation& talk = *step->conversation;
    const bool rich = engine::LocalizationManager::CurrentLanguage() == "English" && talk.TextTMP == 1;
    const std::string text = Translate(rich ? talk.I2KeyConversationTMP : talk.I2KeyConversation);
    const float x = talk.Vector2Pos.size() > 0 ? talk.Vector2Pos[0] : 0;
    const float y = talk.Vector2Pos.size() > 1 ? talk.Vector2Pos[1] : 0;
    // Type 3 with the tap hint is passed to the bubble as 1; without the hint it stays 3, and the
    // other types pass unchanged.
    const int idShow = step->TypeClick == 3 && step->isShowTapToContinue ? 1 : step->TypeClick;
    Show(bubble, true);
    bubble->OnTutorial(text, talk.direction, {x, y}, talk.Type, idShow, talk.TextTMP, talk.sizeDelta);
}

// Type 1 keeps the step's action here, type 2 hands it to the focus overlay, and type 3 does the
// same but also lets action move to the next step. For type 2 action stays null, as cleared when
// the step began.
void TutorialManage::SetAction() {
    const ItemStepTutorial* step = CurrentStep();
    if (!step) return;
    switch (step->TypeClick) {
        case 0:
            ShowSkip(false);
            action = nullptr;
            break;
        case 1:
            ShowSkip(false);
            ShowBlock(true);
            action = GetAction();
            break;
        case 2:
        case 3:
            ShowSkip(false);
            ShowBlock(true);
            if (TutorialTarget* target = tutorialTarget.Get()) target->OnTutorial(GetAction());
            if (step->TypeClick == 3) action = [this] { NextStep(); };
            break;
        default:
            break;
    }
}

void TutorialManage::SetTarget() {
    const ItemStepTutorial* step = CurrentStep();
    TutorialTarget* target = tutorialTarget.Get();
    if (!step) return;
    if (!target) {
        // A missing overlay matters only if the step points at something; a step without targets
        // goes on without it.
        if (step->numTypeTarget != 0 || !step->LstTarget.empty()) Abandon("the focus overlay");
        return;
    }
    if (step->numTypeTarget != 0) Show(target->objBlur, true);
    Show(target, true);
    if (!step->LstTarget.empty()) {
        Show(target->objBlur, true);
        target->OnSetTarget(step);
    } else {
        // Nothing to follow any more: an old target (maybe a patient gone since) must not pull the
        // overlay along.
        target->StopFollowing();
    }
    // This last call decides the final state whatever was shown above: isBlur set means objBlur
    // ends up hidden.
    Show(target->objBlur, !step->isBlur);
}

// With five steps, moving from index 3 to 4 starts the last step, and moving from 4 to 5 finishes.
// Track receives the index already raised.
void TutorialManage::AdvanceFromRoutine() {
    ++idStep;
    Track(idStep);
    if (idStep < static_cast<int>(ListTutorial.size()))
        StartStep();
    else
        OnFinish();
}

engine::Routine TutorialManage::DelayAutoNextStep() {
    const int run = run_;
    const ItemStepTutorial* current = CurrentStep();
    if (!current) co_return;
    // Copied because the list may be replaced during the wait below.
    const ItemStepTutorial step = *current;
    bool advance = true;
    co_await TutorialWaits::AutoAdvance(*this, step, advance);
    // If the step was already left in the meantime, run_ has changed and advancing here would skip
    // a step.
    if (!advance || run != run_) co_return;
    AdvanceFromRoutine();
}

}  // namespace game
