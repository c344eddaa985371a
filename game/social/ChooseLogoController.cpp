/*
 * Builds the grid of logo rows from a template and carries a pick back to the screen that wanted
 * it. Showing the chooser takes the shared slot and fills the list; a clicked row passes its id to
 * SetLogo of the create panel and the edit form, then closes the chooser through that slot.
 */
#include "game/social/ChooseLogoController.h"

#include "game/core/SceneInstance.h"
#include "game/popups/LeastPopup.h"
#include "game/social/CreateTeamController.h"
#include "game/social/EditController.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"

namespace game {
namespace {
SceneInstance<ChooseLogoController> shown;
}  // namespace

void ItemLogo::SetUI(int id) {
    idLogo = id;
    TeamCall::Logo(iconLogo.Get(), id);
    if (engine::Button* b = btnChooseLogo.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { OnClickChooseLogo(); });
    }
}

void ItemLogo::OnClickChooseLogo() {
    // The row does not know who opened the chooser, so it offers the id to both screens; one that
    // is not shown has no instance and is skipped.
    if (CreateTeamController* create = CreateTeamController::instance()) create->SetLogo(idLogo);
    if (EditController* edit = EditController::Instance()) edit->SetLogo(idLogo);
    if (ChooseLogoController* chooser = ChooseLogoController::Instance()) chooser->OnClickBtnClose();
}

ChooseLogoController* ChooseLogoController::Instance() { return shown.Get(); }

void ChooseLogoController::OnShow() {
    PopWindowsBase::OnShow();
    shown.Take(this);
    InitListLogo();
}

void ChooseLogoController::OnHide(bool close) {
    shown.Release(this);
    PopWindowsBase::OnHide(close);
}

void ChooseLogoController::OnDestroy() {
    shown.Release(this);
    // The flag is static and outlives this object; left true, it would make the next chooser
    // return early from InitListLogo and show no rows.
    isInitLogo = false;
    PopWindowsBase::OnDestroy();
}

void ChooseLogoController::InitListLogo() {
    if (isInitLogo) return;
    isInitLogo = true;
    engine::GameObject* original = _itemLogo.Get();
    if (!original) return;
    for (int id = 1; id <= CountLogo; ++id) {
        engine::GameObject* copy = engine::Instantiate(original, parentLogo.Get());
        // A clone inherits the template's active state, so it is switched on in case the template
        // is kept hidden.
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<ItemLogo>()) row->SetUI(id);
    }
}

void ChooseLogoController::ClosePopup() {
    SocialUi::Close();
    OnHide(false);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ChooseLogoController>("ChooseLogoController")
        .Base<PopWindowsBase>()
        .Field("CountLogo", &ChooseLogoController::CountLogo)
        .Field("parentLogo", &ChooseLogoController::parentLogo)
        .Field("_itemLogo", &ChooseLogoController::_itemLogo);
    engine::TypeRegistry::Register<ItemLogo>("ItemLogo")
        .Field("btnChooseLogo", &ItemLogo::btnChooseLogo)
        .Field("iconLogo", &ItemLogo::iconLogo);
    return true;
}();
}  // namespace

}  // namespace game
