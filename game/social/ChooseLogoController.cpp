#include "game/social/ChooseLogoController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<ChooseLogoController>("ChooseLogoController");
    return true;
}();
}  // namespace

}  // namespace game
