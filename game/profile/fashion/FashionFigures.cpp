/*
 * Dresses the figures of two components in the saved outfit. Both find a figure, bind it to their
 * skin loader, and then load, read the outfit and update the skin, in that order. LoadSkinPopup
 * accepts a SkeletonAnimation or a SkeletonGraphic, and isDefault decides whether it dresses at
 * every enable or once at Start.
 */
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/level/SellectLevel.h"
#include "game/popups/UIController.h"
#include "game/profile/fashion/LoadSkinPopup.h"
#include "game/profile/fashion/NurseFashionsMiniGame.h"

namespace game {

namespace {

const bool kRegistered = [] {
    engine::TypeRegistry::Register<NurseFashionsMiniGame>("NurseFashionsMiniGame")
        .Field("skeletonAnimation", &NurseFashionsMiniGame::skeletonAnimation);
    engine::TypeRegistry::Register<LoadSkinPopup>("LoadSkinPopup")
        .Field("skeletonAnimation", &LoadSkinPopup::skeletonAnimation)
        .Field("skeletonGraphic", &LoadSkinPopup::skeletonGraphic)
        .Field("isDefault", &LoadSkinPopup::isDefault)
        .Field("type_Fashion", &LoadSkinPopup::type_Fashion);
    return true;
}();

// The figure on the component's object unless the template names another.
void BindFigure(engine::Component& owner, engine::Handle<engine::SkeletonAnimation>& figure,
                LoadSkinMCFashion& skin) {
    if (!figure) figure = owner.gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Binds only when the figure differs from the one already bound, so repeated loads keep the
    // existing binding.
    if (skin.skeletonAnimation.Get() != figure.Get()) skin.Bind(figure.Get());
}

}  // namespace

void NurseFashionsMiniGame::LoadIndexSkin() {
    BindFigure(*this, skeletonAnimation, _loadSkinMcFashion);
    _loadSkinMcFashion.LoadSpineMc();
    _loadSkinMcFashion.ReadSavedOutfit();
    _loadSkinMcFashion.trayIndex = 1;
    _loadSkinMcFashion.UpdateCharacterSkin();
}

void LoadSkinPopup::LoadIndexSkin() {
    if (!skeletonAnimation && !skeletonGraphic)
        skeletonGraphic = gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true);
    // A SkeletonAnimation wins when both are set. The other branch also covers finding neither,
    // where BindFigure still searches the children for an animation.
    if (skeletonGraphic && !skeletonAnimation) {
        if (_loadSkinMcFashion.skeletonGraphic.Get() != skeletonGraphic.Get())
            _loadSkinMcFashion.Bind(skeletonGraphic.Get());
    } else {
        BindFigure(*this, skeletonAnimation, _loadSkinMcFashion);
    }
    _loadSkinMcFashion.type_Fashion = static_cast<FASHION>(type_Fashion);
    _loadSkinMcFashion.LoadSpineMc();
    _loadSkinMcFashion.ReadSavedOutfit();
    _loadSkinMcFashion.UpdateCharacterSkin();
}

void LoadSkinPopup::Start() {
    // With isDefault set, OnEnable has the job instead, so the outfit is read again at each
    // showing.
    if (!isDefault) LoadIndexSkin();
    // Over the popup that holds it, except where the level popup draws its own order.
    if (SellectLevel::Instance()) return;
    // One above the popup's order; a graphic has no order of its own here, so its canvas takes it.
    if (engine::SkeletonAnimation* figure = skeletonAnimation.Get())
        figure->SetSortingOrder(UIController::popupOrderInLayer() + 1);
    else if (engine::SkeletonGraphic* graphic = skeletonGraphic.Get())
        if (auto* canvas = graphic->gameObject()->GetComponent<engine::Canvas>())
            canvas->SetSortingOrder(UIController::popupOrderInLayer() + 1);
}

void LoadSkinPopup::OnEnable() {
    if (isDefault) LoadIndexSkin();
}

}  // namespace game
