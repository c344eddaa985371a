#pragma once
// Least form of the team logo choice: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class ChooseLogoController final : public LeastPopupOf<ChooseLogoController> {
public:
    const char* TypeName() const override { return "ChooseLogoController"; }
    // Plays the close sound and hides.
    void ClosePopup() { OnClickBtnClose(); }
};

}  // namespace game
