// The map least forms that templates name, and their small operations.
#include "engine/core/GameObject.h"
#include "game/map/InfoStar.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapNavigationController.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/UIController.h"

namespace game {

// The action travels on to the opener with the id; when no opener lives it is dropped, neither run
// nor kept for later.
void MapButtonController::ClickBtnMap(std::function<void()> action, int idNewHos) {
    if (UIController* opener = UIController::Instance())
        opener->InitUIMapNavigation({}, nullptr, std::move(action), idNewHos);
}

void MapButtonController::ClickWarningDecor() {
    if (UIController* opener = UIController::Instance()) opener->InitUIAchievement();
}

// Only stores what Hide needs later; the two positions are accepted but not used.
void InfoStar::SetData(const StarDecor& value, int starRank, engine::Vec3, engine::Vec3,
                       std::function<void()> onHideCallBack) {
    data = value;
    rank = starRank;
    onHideCallBack_ = std::move(onHideCallBack);
}

void InfoStar::Hide() {
    // The callback is moved out and the member cleared before the call, so a Hide reached from
    // inside the callback finds nothing to run and the callback fires at most once. The object is
    // destroyed after the callback returns.
    if (auto callback = std::move(onHideCallBack_)) {
        onHideCallBack_ = nullptr;
        callback();
    }
    engine::Destroy(gameObject());
}

namespace {
// Runs during static initialisation. The strings are the names under which the types and fields
// are looked up, so renaming one here must be matched wherever it is used.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MapButtonController>("MapButtonController")
        .Field("isClickSmile", &MapButtonController::isClickSmile)
        .Field("btnDevice", &MapButtonController::btnDevice);
    engine::TypeRegistry::Register<TopbarMapController>("TopbarMapController");
    engine::TypeRegistry::Register<InfoStar>("InfoStar");
    RegisterLeastPopup<MapNavigationController>("MapNavigationController");
    return true;
}();
}  // namespace

}  // namespace game
