/*
 * Shows the racing points at stake and turns the player's choice into an outcome. The opener sets
 * typeWarning, UpdateUI fills in the score and icon, and then a button decides. OK only hides the
 * popup, while the close zeroes the shared score and hands control to the rescue, restart or quit
 * controller before closing itself.
 */
#include "game/events/racing/EventRacingWarning.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/levelend/QuitGameplayController.h"
#include "game/popups/LeastPopup.h"

namespace game {
namespace {
SceneInstance<EventRacingWarning> warning;
}  // namespace

EventRacingWarning* EventRacingWarning::Instance() { return warning.Get(); }

void EventRacingWarning::Awake() {
    PopWindowsBase::Awake();
    warning.ClaimOrDestroy(this);
}

void EventRacingWarning::OnDestroy() {
    // Release only while this popup holds the slot, so that destroying another copy leaves the
    // holder registered.
    if (warning.Get() == this) warning.Release(this);
    PopWindowsBase::OnDestroy();
}

void EventRacingWarning::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* ok = btnOK.Get()) ok->onClick.Connect([this] { OnClickBtnOK(); });
}

void EventRacingWarning::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* ok = btnOK.Get()) ok->onClick.Clear();
}

void EventRacingWarning::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetUIEventRacing();
}

void EventRacingWarning::SetUIEventRacing() {
    // Outside the play window, or without a join, this returns before touching the block; nothing
    // here hides one already visible.
    if (!EventRacingManager::CanPlayEvent() || EventRacingManager::JoinEvent() != 1) return;
    game::Show(objEventRacing, true);
    if (engine::Text* t = txtScoreEventRacing.Get()) t->SetText(std::to_string(EventRacingManager::score));
    const int kind = EventRacingManager::IDEvent();
    engine::Image* icon = iconEventRacing.Get();
    // Kinds count from 1: with four sprites, kinds 1 to 4 read indices 0 to 3, while 0 or 5 keeps
    // the old icon although the score text is already written.
    if (!icon || kind < 1 || kind > static_cast<int>(SprEventRacing.size())) return;
    icon->SetSprite(SprEventRacing[static_cast<std::size_t>(kind - 1)]);
    icon->SetNativeSize();
    // The scale is written on each pass, so kind 1 shown after kind 2 returns from 2 to 1.
    const float scale = kind == 2 || kind == 4 ? 2.f : 1.f;
    icon->transform().SetLocalScale({scale, scale, 1});
}

void EventRacingWarning::OnClickBtnOK() {
    Sound(&AudioManager::PlaySoundClickBtn);
    OnHide(false);
}

void EventRacingWarning::OnClickBtnClose() {
    // Cleared before the switch, so whatever the chosen branch starts already finds zero points.
    EventRacingManager::score = 0;
    switch (typeWarning) {
        case TYPE_SHOW_RACING_WARNING::NEEDMORE:
            if (NeedMoreController* rescue = NeedMoreController::Instance()) rescue->ClosePopupNeedMore();
            if (GameController* driver = GameController::Instance()) {
                GameSetting::isEndGame = true;
                // An endless minigame with a nonzero isAddCoinGemMinigame ends as a win; otherwise
                // giving up the rescue is a loss.
                if (GameUtils::IsMinigameEndless() && GameSetting::isAddCoinGemMinigame != 0)
                    driver->InitGameWin();
                else
                    driver->InitGameLose();
            }
            break;
        case TYPE_SHOW_RACING_WARNING::RESTART:
            if (RestartGameplayController* restart = RestartGameplayController::Instance())
                restart->OnClickBtnRestart();
            break;
        case TYPE_SHOW_RACING_WARNING::QUIT:
            if (QuitGameplayController* quit = QuitGameplayController::Instance()) quit->QuitGame();
            break;
    }
    // Reached for each type, even when the controller looked up above is absent.
    PopWindowsBase::OnClickBtnClose();
}

namespace {
// Initialising this constant performs the registration, with the popup base types entered first.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<EventRacingWarning>("EventRacingWarning")
        .Base<PopWindowsBase>()
        .Field("btnOK", &EventRacingWarning::btnOK)
        .Field("objEventRacing", &EventRacingWarning::objEventRacing)
        .Field("txtScoreEventRacing", &EventRacingWarning::txtScoreEventRacing)
        .Field("iconEventRacing", &EventRacingWarning::iconEventRacing)
        .Field("SprEventRacing", &EventRacingWarning::SprEventRacing);
    return true;
}();
}  // namespace

}  // namespace game
