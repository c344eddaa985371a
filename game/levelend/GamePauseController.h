#pragma once
// Least form of the pause popup: its presence and the resume that the back key presses. However it
// closes, the level resumes (flag, audio and the figures' time scale) through the level driver.
#include "game/popups/LeastPopup.h"

namespace game {

class GamePauseController final : public LeastPopupOf<GamePauseController> {
public:
    const char* TypeName() const override { return "GamePauseController"; }
    // Resumes the level and closes the popup.
    void OnClickBtnPlay();
    void OnHide(bool close) override;
};

}  // namespace game
