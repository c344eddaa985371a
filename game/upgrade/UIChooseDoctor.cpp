#include "game/upgrade/UIChooseDoctor.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<UIChooseDoctor>("UIChooseDoctor");
    return true;
}();
}  // namespace

}  // namespace game
