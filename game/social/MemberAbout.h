#pragma once
// Least form of a member's details: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class MemberAbout final : public LeastPopupOf<MemberAbout> {
public:
    const char* TypeName() const override { return "MemberAbout"; }
    // Plays the close sound and hides.
    void ClosePopup() { OnClickBtnClose(); }
};

}  // namespace game
