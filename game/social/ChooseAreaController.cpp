#include "game/social/ChooseAreaController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<ChooseAreaController>("ChooseAreaController");
    return true;
}();
}  // namespace

}  // namespace game
