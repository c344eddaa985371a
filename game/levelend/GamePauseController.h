#pragma once
// Least form of the pause popup: its presence and the resume that the back key presses.
#include "game/popups/LeastPopup.h"

namespace game {

class GamePauseController final : public LeastPopupOf<GamePauseController> {
public:
    const char* TypeName() const override { return "GamePauseController"; }
    // Resumes the level and closes the popup.
    void OnClickBtnPlay();
};

}  // namespace game
