#include "game/profile/FashionController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<FashionController>("FashionController")
        .Base<LeastPopup>()
        .Field("objBuyDone", &FashionController::objBuyDone);
    return true;
}();
}  // namespace

}  // namespace game
