// The offer least popups that templates name.
#include "game/offers/DontGiveUpController.h"

namespace game {
namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<DontGiveUpController>("DontGiveUpController");
    return true;
}();
}  // namespace
}  // namespace game
