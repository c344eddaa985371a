#include "game/upgrade/NewItem.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/I18nExtension.h"

namespace game {

void NewItem::ShowInfo(const ItemDecorCfg& itemDecor, std::function<void()> nextStep) {
    I18nExtension::SetTextI18n(txtName.Get(), itemDecor.Name);
    nextStep_ = std::move(nextStep);
    if (auto* ok = btnOK.Get()) ok->onClick.Connect([this] { Dismiss(); });
}

void NewItem::Dismiss() {
    auto next = std::move(nextStep_);
    nextStep_ = nullptr;
    engine::Destroy(gameObject());
    if (next) next();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<NewItem>("NewItem")
        .Field("txtName", &NewItem::txtName)
        .Field("btnOK", &NewItem::btnOK);
    return true;
}();
}  // namespace

}  // namespace game
