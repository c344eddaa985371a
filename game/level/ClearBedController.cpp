#include "game/level/ClearBedController.h"

namespace game {

namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<ClearBedController>("ClearBedController");
    return true;
}();
}  // namespace

}  // namespace game
