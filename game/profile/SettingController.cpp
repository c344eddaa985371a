#include "game/profile/SettingController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<SettingController>("SettingController");
    return true;
}();
}  // namespace

}  // namespace game
