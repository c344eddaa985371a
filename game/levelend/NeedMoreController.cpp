#include "game/levelend/NeedMoreController.h"

namespace game {

namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<NeedMoreController>("NeedMoreController");
    return true;
}();
}  // namespace

}  // namespace game
