#pragma once
// Least form of the team editor: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class EditController final : public LeastPopupOf<EditController> {
public:
    const char* TypeName() const override { return "EditController"; }
    // Plays the close sound and hides.
    void OnClose() { OnClickBtnClose(); }
};

}  // namespace game
