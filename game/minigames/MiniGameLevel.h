#pragma once
// Least form of the minigame level list popup: only its presence, during which popups close without
// their close sound.
#include "game/popups/LeastPopup.h"

namespace game {

class MiniGameLevel final : public LeastPopupOf<MiniGameLevel> {
public:
    const char* TypeName() const override { return "MiniGameLevel"; }
};

}  // namespace game
