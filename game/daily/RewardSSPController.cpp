#include "game/daily/RewardSSPController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<RewardSSPController>("RewardSSPController");
    return true;
}();
}  // namespace

}  // namespace game
