#include "game/levelend/GameWinController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<GameWinController>("GameWinController");
    return true;
}();
}  // namespace

}  // namespace game
