#include "game/upgrade/SelectOptionController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<SelectOptionController>("SelectOptionController");
    return true;
}();
}  // namespace

}  // namespace game
