#pragma once
// Least form of the doctor-choice popup: its presence; a hidden close button makes the choice compulsory
// (the back key then does nothing).
#include "game/popups/LeastPopup.h"

namespace game {

class UIChooseDoctor final : public LeastPopupOf<UIChooseDoctor> {
public:
    const char* TypeName() const override { return "UIChooseDoctor"; }
};

}  // namespace game
