#pragma once
// Least form of the pull-pin restart popup: its presence; closing it ends the minigame's pause.
#include "game/popups/LeastPopup.h"

namespace game {

class UIPullPinRestart final : public LeastPopupOf<UIPullPinRestart> {
public:
    const char* TypeName() const override { return "UIPullPinRestart"; }
    void OnClickBtnClose() override;
};

}  // namespace game
