#pragma once
// The quit confirmation the back key opens on the map with nothing else open: Quit ends the game,
// Cancel closes the popup without leading anywhere. Opened by the popup opener from its template.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class QuitGameController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "QuitGameController"; }

    engine::Handle<engine::Button> btnCancel, btnQuit;

    void OnClickBtnCancel();
    void OnClickBtnQuit();

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
};

}  // namespace game
