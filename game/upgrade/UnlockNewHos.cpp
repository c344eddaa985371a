#include "game/upgrade/UnlockNewHos.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/popups/LeastPopup.h"

namespace game {

void UnlockNewHos::Awake() {
    if (!instance_) instance_ = this;
}

void UnlockNewHos::OnEnable() {
    if (auto* close = btnClose.Get()) close->onClick.Connect([this] { Close(); });
}

void UnlockNewHos::OnDisable() {
    if (auto* close = btnClose.Get()) close->onClick.Clear();
}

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

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UnlockNewHos>("UnlockNewHos").Base<PopupBase>();
    return true;
}();
}  // namespace

}  // namespace game
