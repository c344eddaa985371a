#include "game/social/EditController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<EditController>("EditController");
    return true;
}();
}  // namespace

}  // namespace game
