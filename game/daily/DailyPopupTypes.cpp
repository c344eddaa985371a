// The season-pass and daily least popups that templates name.
#include "game/daily/RewardSSPController.h"

namespace game {
namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<RewardSSPController>("RewardSSPController");
    return true;
}();
}  // namespace
}  // namespace game
