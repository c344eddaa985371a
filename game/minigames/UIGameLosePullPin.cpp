#include "game/minigames/UIGameLosePullPin.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<UIGameLosePullPin>("UIGameLosePullPin");
    return true;
}();
}  // namespace

}  // namespace game
