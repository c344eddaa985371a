/*
 * Connects the popup's play button to onClickPlay, which closes this popup, then an active
 * UIAchievement popup, and finally calls decor::HudPlay. The handler is connected and cleared
 * along with the base class's button events.
 */
#include "game/upgrade/NeedMoreCard.h"

#include "engine/fields/TypeRegistry.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {

void NeedMoreCard::OnShow() {
    instance_.Take(this);
    PopWindowsBase::OnShow();
}

void NeedMoreCard::OnDestroy() { PopWindowsBase::OnDestroy(); }

void NeedMoreCard::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* play = btnPlay.Get()) play->onClick.Connect([this] { onClickPlay(); });
}

void NeedMoreCard::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* play = btnPlay.Get()) play->onClick.Clear();
}

void NeedMoreCard::onClickPlay() {
    OnHide(true);
    // Closing the list is optional: with no controller or no active UIAchievement popup the step
    // is skipped and HudPlay still runs.
    if (UIController* opener = UIController::Instance())
        if (PopWindowsBase* list = opener->GetActiveUIPopup(UIConstants::UIAchievement)) list->OnHide(true);
    decor::HudPlay();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<NeedMoreCard>("NeedMoreCard")
        .Base<PopWindowsBase>()
        .Field("btnPlay", &NeedMoreCard::btnPlay);
    return true;
}();
}  // namespace

}  // namespace game
