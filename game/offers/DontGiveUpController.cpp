#include "game/offers/DontGiveUpController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<DontGiveUpController>("DontGiveUpController");
    return true;
}();
}  // namespace

}  // namespace game
