#pragma once
// Least form of a team's details: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class AboutTeamController final : public LeastPopupOf<AboutTeamController> {
public:
    const char* TypeName() const override { return "AboutTeamController"; }
    // Plays the close sound and hides.
    void ClosePopup() { OnClickBtnClose(); }
    // On the team's main page.
    bool inMain = true;
};

}  // namespace game
