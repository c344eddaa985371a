#pragma once
// Least form of the hospital picker popup: the newly unlocked hospital its opener hands it.
#include "game/popups/LeastPopup.h"

namespace game {

class MapNavigationController final : public LeastPopupOf<MapNavigationController> {
public:
    const char* TypeName() const override { return "MapNavigationController"; }
    int IDNewHos = 0;
};

}  // namespace game
