#include "game/minigames/MiniGameLevel.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<MiniGameLevel>("MiniGameLevel");
    return true;
}();
}  // namespace

}  // namespace game
