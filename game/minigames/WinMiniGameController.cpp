#include "game/minigames/WinMiniGameController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<WinMiniGameController>("WinMiniGameController");
    return true;
}();
}  // namespace

}  // namespace game
