/*
 * Turns a click on its own object's button into a tab change on the upgrade screen, if one exists,
 * followed by an UpgradeFocusItem event that carries this object.
 */
#include "game/upgrade/PreRecommendItem.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/EventDispatcher.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

void PreRecommendItem::OnEnable() {
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // OnEnable can run many times; without the clear each run would add another handler and one
    // click would call ClickButton repeatedly.
    button->onClick.Clear();
    button->onClick.Connect([this] { ClickButton(); });
}

void PreRecommendItem::ClickButton() {
    if (UpgradeController* screen = UpgradeController::Instance()) screen->ShowUpgrade(upgradeWantShow);
    EventDispatcher::Instance().Dispatch(EventName::UpgradeFocusItem, std::any{gameObject()});
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<PreRecommendItem>("PreRecommendItem")
        .Field("recomend", &PreRecommendItem::recomend)
        .Field("upgradeWantShow", &PreRecommendItem::upgradeWantShow);
    return true;
}();
}  // namespace

}  // namespace game
