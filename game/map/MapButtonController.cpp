#include "game/map/MapButtonController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/popups/UIController.h"

namespace game {

void MapButtonController::ClickBtnMap(std::function<void()> action, int idNewHos) {
    if (UIController* opener = UIController::Instance())
        opener->InitUIMapNavigation({}, nullptr, std::move(action), idNewHos);
}

void MapButtonController::ClickWarningDecor() {
    if (UIController* opener = UIController::Instance()) opener->InitUIAchievement();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MapButtonController>("MapButtonController")
        .Field("isClickSmile", &MapButtonController::isClickSmile)
        .Field("btnDevice", &MapButtonController::btnDevice);
    return true;
}();
}  // namespace

}  // namespace game
