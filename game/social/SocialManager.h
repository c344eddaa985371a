#pragma once
// Least form of the social screen: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class SocialManager final : public LeastPopupOf<SocialManager> {
public:
    const char* TypeName() const override { return "SocialManager"; }
    // Plays the close sound and hides.
    void ClosePopup() { OnClickBtnClose(); }
};

}  // namespace game
