#include "game/social/SocialManager.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<SocialManager>("SocialManager");
    return true;
}();
}  // namespace

}  // namespace game
