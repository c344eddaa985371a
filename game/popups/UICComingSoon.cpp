/*
 * Connects and clears the popup's button on top of the base class's own wiring, and forwards its
 * click to the map controller; without a map controller the click does nothing.
 */
#include "game/popups/UICComingSoon.h"

#include "game/map/MapButtonController.h"

namespace game {

void UICComingSoon::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* button = btnComingSoon.Get()) button->onClick.Connect([this] { CloseComingSoon(); });
}

void UICComingSoon::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (auto* button = btnComingSoon.Get()) button->onClick.Clear();
}

void UICComingSoon::CloseComingSoon() {
    if (MapButtonController* map = MapButtonController::Instance()) map->ClickBtnMap(nullptr, 0);
}

}  // namespace game
