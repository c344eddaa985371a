#include "game/startup/UIThankUpdate.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<UIThankUpdate>("UIThankUpdate");
    return true;
}();
}  // namespace

}  // namespace game
