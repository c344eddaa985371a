#include "game/minigames/UIGameWinPullPin.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<UIGameWinPullPin>("UIGameWinPullPin");
    return true;
}();
}  // namespace

}  // namespace game
