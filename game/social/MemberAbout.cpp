#include "game/social/MemberAbout.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<MemberAbout>("MemberAbout");
    return true;
}();
}  // namespace

}  // namespace game
