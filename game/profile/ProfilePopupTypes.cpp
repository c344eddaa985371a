// The wardrobe and settings least popups that templates name.
#include "game/profile/FashionController.h"
#include "game/profile/SettingController.h"

namespace game {
namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<FashionController>("FashionController")
        .Base<LeastPopup>()
        .Field("objBuyDone", &FashionController::objBuyDone);
    RegisterLeastPopup<SettingController>("SettingController");
    return true;
}();
}  // namespace
}  // namespace game
