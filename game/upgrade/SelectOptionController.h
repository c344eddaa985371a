#pragma once
// Least form of the decoration option popup: its presence and its back action.
#include "game/popups/LeastPopup.h"

namespace game {

class SelectOptionController final : public LeastPopupOf<SelectOptionController> {
public:
    const char* TypeName() const override { return "SelectOptionController"; }
    // Back from the unlock view: closes the popup.
    void OnClickBackUnlock() { OnHide(true); }
};

}  // namespace game
