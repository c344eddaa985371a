#include "game/social/AboutTeamController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<AboutTeamController>("AboutTeamController");
    return true;
}();
}  // namespace

}  // namespace game
