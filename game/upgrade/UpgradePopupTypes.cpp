// The upgrade and decoration least forms that templates name, and their small operations.
#include "engine/core/GameObject.h"
#include "game/core/I18nExtension.h"
#include "game/upgrade/NewItem.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "game/upgrade/UnlockNewHos.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

void UnlockNewHos::Awake() {
    // The first popup to wake stays the shared instance; a later one does not replace it.
    if (!instance_) instance_ = this;
}

void UnlockNewHos::OnEnable() {
    if (auto* close = btnClose.Get()) close->onClick.Connect([this] { Close(); });
}

void UnlockNewHos::OnDisable() {
    // Pairs with OnEnable, so enabling again does not leave two close handlers.
    if (auto* close = btnClose.Get()) close->onClick.Clear();
}

// Only stores the values; the action is kept in onHideCallBack and is not run here.
void UnlockNewHos::SetData(int id, const std::vector<int>& ids, const std::vector<int>& rewards,
                           std::function<void()> action) {
    idNewHos = id;
    lstIdReward = ids;
    lstReward = rewards;
    onHideCallBack = std::move(action);
}

void UnlockNewHos::Close() {
    Hide();
    engine::Destroy(gameObject());
}

void NewItem::ShowInfo(const ItemDecorCfg& itemDecor, std::function<void()> nextStep) {
    I18nExtension::SetTextI18n(txtName.Get(), itemDecor.Name);
    nextStep_ = std::move(nextStep);
    if (auto* ok = btnOK.Get()) ok->onClick.Connect([this] { Dismiss(); });
}

void NewItem::Dismiss() {
    // Moved to a local first, because the member goes away with this object once it is destroyed.
    // A moved-from std::function has an unspecified state, so the member is cleared explicitly and
    // a second dismissal runs nothing.
    auto next = std::move(nextStep_);
    nextStep_ = nullptr;
    engine::Destroy(gameObject());
    if (next) next();
}

namespace {
const bool kRegistered = [] {
    // Comes before the types below, which name LeastPopup and PopupBase as their bases.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UpgradeController>("UpgradeController")
        .Base<LeastPopup>()
        .Field("imgblur", &UpgradeController::imgblur);
    RegisterLeastPopup<UIChooseDoctor>("UIChooseDoctor");
    RegisterLeastPopup<SelectOptionController>("SelectOptionController");
    engine::TypeRegistry::Register<UnlockNewHos>("UnlockNewHos").Base<PopupBase>();
    engine::TypeRegistry::Register<NewItem>("NewItem")
        .Field("txtName", &NewItem::txtName)
        .Field("btnOK", &NewItem::btnOK);
    return true;
}();
}  // namespace

}  // namespace game
