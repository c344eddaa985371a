#pragma once
// Least form of the team area choice: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class ChooseAreaController final : public LeastPopupOf<ChooseAreaController> {
public:
    const char* TypeName() const override { return "ChooseAreaController"; }
    // Plays the close sound and hides.
    void ClosePopup() { OnClickBtnClose(); }
};

}  // namespace game
