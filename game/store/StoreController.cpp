#include "game/store/StoreController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<StoreController>("StoreController");
    return true;
}();
}  // namespace

}  // namespace game
