#include "game/upgrade/DetailController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<DetailController>("DetailController");
    return true;
}();
}  // namespace

}  // namespace game
