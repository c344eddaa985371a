#pragma once
// Least form of the don't-give-up offer popup: its presence and its close (the yes/no popup's No
// presses it).
#include "game/popups/LeastPopup.h"

namespace game {

class DontGiveUpController final : public LeastPopupOf<DontGiveUpController> {
public:
    const char* TypeName() const override { return "DontGiveUpController"; }
};

}  // namespace game
