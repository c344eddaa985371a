#include "game/map/MapNavigationController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<MapNavigationController>("MapNavigationController");
    return true;
}();
}  // namespace

}  // namespace game
