#include "game/upgrade/UpgradeController.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UpgradeController>("UpgradeController")
        .Base<LeastPopup>()
        .Field("imgblur", &UpgradeController::imgblur);
    return true;
}();
}  // namespace

}  // namespace game
