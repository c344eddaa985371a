// The start-up least popups that templates name.
#include "game/startup/UIThankUpdate.h"

namespace game {
namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<UIThankUpdate>("UIThankUpdate");
    return true;
}();
}  // namespace
}  // namespace game
