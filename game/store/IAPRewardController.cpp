#include "game/store/IAPRewardController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<IAPRewardController>("IAPRewardController");
    return true;
}();
}  // namespace

}  // namespace game
