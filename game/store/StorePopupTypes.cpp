// The store least popups that templates name.
#include "game/store/ConvertController.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<IAPRewardController>("IAPRewardController");
    RegisterLeastPopup<ConvertController>("ConvertController");
    return true;
}();
}  // namespace
}  // namespace game
