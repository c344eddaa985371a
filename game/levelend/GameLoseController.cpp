#include "game/levelend/GameLoseController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<GameLoseController>("GameLoseController");
    return true;
}();
}  // namespace

}  // namespace game
