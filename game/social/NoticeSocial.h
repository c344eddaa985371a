#pragma once
// Least form of the social notice: its presence and its close, which the back key uses.
#include "game/popups/LeastPopup.h"

namespace game {

class NoticeSocial final : public LeastPopupOf<NoticeSocial> {
public:
    const char* TypeName() const override { return "NoticeSocial"; }
    // Plays the close sound and hides.
    void OnClose() { OnClickBtnClose(); }
};

}  // namespace game
