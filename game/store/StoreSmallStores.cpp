#include "game/store/StoreSmallStores.h"

namespace game {

namespace {
// Templates name the classes; removing a class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<StoreSmallController>("StoreSmallController");
    RegisterLeastPopup<StoreAISmallController>("StoreAISmallController");
    return true;
}();
}  // namespace

}  // namespace game
