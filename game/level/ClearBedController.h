#pragma once
// Least form of the in-level clear-bed hint popup: only its presence, while which it is not opened
// again.
#include "game/popups/LeastPopup.h"

namespace game {

class ClearBedController final : public LeastPopupOf<ClearBedController> {
public:
    const char* TypeName() const override { return "ClearBedController"; }
};

}  // namespace game
