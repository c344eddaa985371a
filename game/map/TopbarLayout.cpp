/*
 * Applies one of two whole-bar layouts, each setting the groups, marks, spacing, scale and sorting
 * order in one pass. ShowTopbarCustom serves popups: it raises the popup order and puts the bar
 * there. ShowTopbarDefault returns the map layout at order 0. Their blockClick flags run in
 * opposite senses: true switches buttons off in the custom layout and on in the default one.
 * Numbers are refreshed separately from DataManager's model, and an unbound button, text, left
 * group or canvas is skipped.
 */
#include "game/map/TopbarLayout.h"

#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

void Enable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

void SetNumber(const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}

}  // namespace

// Looks at the group's own switch, so a group counts as shown even while a parent is inactive; an
// empty handle counts as hidden.
bool TopbarLayout::Shows(const engine::Handle<engine::GameObject>& group) {
    const engine::GameObject* o = group.Get();
    return o && o->activeSelf();
}

engine::Canvas* TopbarLayout::BarCanvas() {
    // Looked up on first use, and again as long as none was found.
    if (!canvas_) canvas_ = gameObject()->GetComponent<engine::Canvas>();
    return canvas_.Get();
}

void TopbarLayout::OnSetLayerTopbar(int order) {
    if (engine::Canvas* canvas = BarCanvas()) {
        // The override goes with the order: a nested canvas otherwise sorts with its parent, and
        // the number would have no effect.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }
}

// Being const, it cannot fill canvas_ through BarCanvas, so it searches without caching; a bar
// with no canvas reports 0.
int TopbarLayout::SortingOrder() const {
    const engine::Canvas* canvas =
        canvas_.Get() ? canvas_.Get() : gameObject()->GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

void TopbarLayout::SetPosTopBar(bool, bool) {
    // Both flags are ignored: the padding is zeroed either way.
    if (engine::HorizontalLayoutGroup* group = leftGroup.Get()) group->padding = {};
}

void TopbarLayout::ControlWeatherDecor(bool ischeck) {
    Show(weatherDecor, ischeck && GameSetting::STATE_GAME == StateGame::MAP);
}

void TopbarLayout::SetScale(float scale) { gameObject()->transform().SetLocalScale({scale, scale, scale}); }

float TopbarLayout::Scale() const { return gameObject()->transform().localScale().x; }

void TopbarLayout::SetSpacing(bool blockClick, bool isDefault) {
    engine::HorizontalLayoutGroup* group = leftGroup.Get();
    if (!group) return;
    // The default layout ignores blockClick: 10 on a tablet, 40 elsewhere. A custom layout that
    // takes taps uses the same numbers, while a blocked one, whose plus marks are hidden, closes
    // up by 40, to -30 or 0.
    const bool tablet = GameUtils::IsScreenIpad();
    if (isDefault)
        group->spacing = tablet ? 10.f : 40.f;
    else if (tablet)
        group->spacing = blockClick ? -30.f : 10.f;
    else
        group->spacing = blockClick ? 0.f : 40.f;
}

void TopbarLayout::MoveKeyCard(float x) {
    if (engine::RectTransform* r = engine::RectTransform::Of(groupKeyCard.Get())) {
        engine::Vec2 at = r->anchoredPosition();
        r->SetAnchoredPosition({x, at.y});
    }
}

void TopbarLayout::UpdateCoinGem() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // Coins are kept per world map, while gems come from the one currency record, so only the coin
    // number depends on IDWorldMap.
    SetNumber(txtCoin, model->GetDataWorldmap(GameSetting::IDWorldMap).CurrentCoin());
    SetNumber(txtGem, model->currency.CurrentGem());
}

void TopbarLayout::UpdateUsd() {
    if (DataModel* model = DataManager::GetDataModel()) SetNumber(txtUsd, model->currency.CurrentUSD());
}

void TopbarLayout::ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                                    bool blockClick, bool showKey, bool showSmile) {
    isShowTopbarCustom = true;
    Show(freeGem, false);
    Show(firstPurchase, false);
    SetScale(1);
    ControlWeatherDecor(true);
    SetSpacing(blockClick, false);
    MoveKeyCard(0);
    Show(groupHeart, showHeart);
    Show(groupCoin, showCoin);
    Show(groupGem, showGem);
    Show(groupUsd, showUsd);
    Show(groupKey, showKey);
    Show(groupCard, showCard);
    Show(groupSmile, showSmile);
    Show(groupStars, false);
    Show(plusCoin, !blockClick);
    Show(plusGem, !blockClick);
    // Coins, gems, dollars, keys and stars keep whatever their buttons were.
    Enable(btnHeart, !blockClick);
    Enable(btnCard, !blockClick);
    Enable(btnSmile, !blockClick);
    Show(addHeart, false);
    // Above the popup that asked for this layout.
    UIController::IncreasePopupOrder(5);
    // Read after the raise, so the bar lands on the new order. Each call raises it again, so
    // applying the same layout twice is not neutral.
    OnSetLayerTopbar(UIController::popupOrderInLayer());
    SetPosTopBar(false, false);
}

void TopbarLayout::ShowTopbarDefault(bool blockClick) {
    isShowTopbarCustom = false;
    const GameConfigManager* config = GameConfigManager::Instance();
    Show(freeGem, config && config->tableGameConfig.ShowFreeGem == 1);
    DataModel* model = DataManager::GetDataModel();
    // Never switched off here: a marker shown once stays for the default layout.
    if (model && config && model->currency.TotalBuyIAP() == 0 &&
        config->tableGameConfig.ControlFirstPurchase == 1 && !showShop)
        Show(firstPurchase, true);
    SetScale(1);
    ControlWeatherDecor(true);
    SetSpacing(blockClick, true);
    MoveKeyCard(kKeyCardDefaultX);
    Show(groupHeart, true);
    Show(groupCoin, true);
    Show(groupGem, true);
    Show(groupKey, true);
    Show(groupSmile, true);
    Show(groupUsd, false);
    Show(groupStars, false);
    Show(groupCard, false);
    Show(plusCoin, true);
    Show(plusGem, true);
    // The add-lives mark reads the lives button as it was before this layout changes it.
    if (engine::Button* heart = btnHeart.Get())
        Show(addHeart, heart->interactable() && TopbarMapController::CanShowAddHeartButton());
    // Drops the bar from the popup order a custom layout gave it; a caller wanting another order
    // must set it after this method, as the win case in TopbarManager does.
    OnSetLayerTopbar(0);
    if (blockClick)
        if (TopbarMapController* view = gameObject()->GetComponent<TopbarMapController>()) view->UpdateKey();
    // Has to stay below the add-lives check, which would otherwise read the state set here.
    SetButtons(blockClick, true);
    SetPosTopBar(false, false);
}

void TopbarLayout::showTopbarStars() {
    // The fifth flag is the card group and the sixth blocks taps; the stars group itself stays
    // hidden, as in every custom layout.
    ShowTopbarCustom(false, false, false, false, true, true, false, false);
}

void TopbarLayout::SetButtons(bool on, bool alsoCoinGemKeyStarsUsd) {
    Enable(btnHeart, on);
    Enable(btnCard, on);
    Enable(btnSmile, on);
    // With the second flag false, the last five buttons keep their state.
    if (!alsoCoinGemKeyStarsUsd) return;
    Enable(btnCoin, on);
    Enable(btnGem, on);
    Enable(btnKey, on);
    Enable(btnStars, on);
    Enable(btnUsd, on);
}

namespace {
// Runs at static initialisation; the constant exists for that side effect. The strings are the
// names the template binds by, so they must change together with the template's data.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TopbarLayout>("TopbarLayout")
        .Field("groupHeart", &TopbarLayout::groupHeart)
        .Field("groupCoin", &TopbarLayout::groupCoin)
        .Field("groupGem", &TopbarLayout::groupGem)
        .Field("groupUsd", &TopbarLayout::groupUsd)
        .Field("groupKey", &TopbarLayout::groupKey)
        .Field("groupCard", &TopbarLayout::groupCard)
        .Field("groupStars", &TopbarLayout::groupStars)
        .Field("groupSmile", &TopbarLayout::groupSmile)
        .Field("groupKeyCard", &TopbarLayout::groupKeyCard)
        .Field("btnHeart", &TopbarLayout::btnHeart)
        .Field("btnCoin", &TopbarLayout::btnCoin)
        .Field("btnGem", &TopbarLayout::btnGem)
        .Field("btnUsd", &TopbarLayout::btnUsd)
        .Field("btnKey", &TopbarLayout::btnKey)
        .Field("btnCard", &TopbarLayout::btnCard)
        .Field("btnStars", &TopbarLayout::btnStars)
        .Field("btnSmile", &TopbarLayout::btnSmile)
        .Field("plusCoin", &TopbarLayout::plusCoin)
        .Field("plusGem", &TopbarLayout::plusGem)
        .Field("addHeart", &TopbarLayout::addHeart)
        .Field("freeGem", &TopbarLayout::freeGem)
        .Field("firstPurchase", &TopbarLayout::firstPurchase)
        .Field("weatherDecor", &TopbarLayout::weatherDecor)
        .Field("leftGroup", &TopbarLayout::leftGroup)
        .Field("txtCoin", &TopbarLayout::txtCoin)
        .Field("txtGem", &TopbarLayout::txtGem)
        .Field("txtUsd", &TopbarLayout::txtUsd)
        .Field("txtSmile", &TopbarLayout::txtSmile);
    return true;
}();
}  // namespace

}  // namespace game
