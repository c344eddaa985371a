#include "game/social/NoticeSocial.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<NoticeSocial>("NoticeSocial");
    return true;
}();
}  // namespace

}  // namespace game
