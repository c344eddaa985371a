#include "game/store/ConvertController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<ConvertController>("ConvertController");
    return true;
}();
}  // namespace

}  // namespace game
