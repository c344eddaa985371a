/*
 * Draws one small store cell according to what its row sells. Init stores the row through the base
 * class, fills the icons and labels the kinds share, then lets a switch on the kind override them
 * and choose between gem price and real price. The doubling shown here is display alone:
 * StorePurchaseGrant decides whether it applies, and the same class doubles the rewards when the
 * purchase is granted. PlayAnimBuy uses the labels and icon that Init prepared.
 */
#include "game/store/StoreSmallItemController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/UIUtils.h"
#include "game/store/StorePurchaseGrant.h"

namespace game {
namespace {

using Kind = StoreItemBase::STORE_ITEM_TYPE;

// Sets an absolute position, so repeating the call changes nothing, unlike Move.
void Anchor(const engine::Handle<engine::Image>& image, engine::Vec2 at) {
    if (engine::Image* i = image.Get()) engine::RectTransform::Of(i->gameObject())->SetAnchoredPosition(at);
}

// Shifts relative to the current position, so the result depends on where the template put the
// image, and two calls with -30 shift it by -60.
void Move(const engine::Handle<engine::Image>& image, float dy) {
    if (engine::Image* i = image.Get()) {
        auto* rect = engine::RectTransform::Of(i->gameObject());
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, dy});
    }
}

void SetIcon(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

}  // namespace

// The icon and the light mask get the same sprite so that their shapes match.
void StoreSmallItemController::ShowArt() {
    game::Show(objReward, true);
    SetIcon(imgPackIcon, PackSprite(data));
    SetIcon(imgLightMask, PackSprite(data));
}

// Each of the two price methods sets both objects, so a cell never keeps the other kind of price
// from its template.
void StoreSmallItemController::ShowGemPrice() {
    game::Show(txtPrice, false);
    game::Show(objPriceGem, true);
}

void StoreSmallItemController::ShowRealPrice() {
    game::Show(txtPrice, true);
    game::Show(objPriceGem, false);
}

// For a quantity of 500 the main label becomes 1000 and the old one 500. It replaces the single
// quantity Init has already written.
void StoreSmallItemController::ShowDoubled(int quantity) {
    SetLabel(txtRewardQuantity, std::to_string(quantity * 2));
    SetLabel(txtPriceGemOld, std::to_string(quantity));
    game::Show(objGemOld, true);
    game::Show(txtPriceGemOld, true);
}

// Hides the old quantity and leaves the main label alone, as Init has already set it to the single
// amount.
void StoreSmallItemController::ShowSingle() {
    game::Show(txtPriceGemOld, false);
    game::Show(objGemOld, false);
}

void StoreSmallItemController::Init(const StoreItemData& row, STORE_ITEM_TYPE type) {
    // Has to come first: the code below reads the base class's data, not the row argument.
    InitData(row, type);
    // The size checks allow a template with fewer backgrounds; kinds other than coin and gem keep
    // the one they came with.
    if (engine::Image* bg = imgBg.Get()) {
        if (type == Kind::COIN && !_sprite.empty()) bg->SetSprite(_sprite[0]);
        if (type == Kind::GEM && _sprite.size() > 1) bg->SetSprite(_sprite[1]);
    }
    SetIcon(imgPrice, GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    // The cell shows the first reward only; a row without rewards falls back to a default item
    // instead of indexing an empty list.
    const GameRewardItem first = data.Rewards.empty() ? GameRewardItem{} : data.Rewards[0];
    const auto rewardType = static_cast<REWARD_TYPE>(first.type);
    SetIcon(imgReward, GameUtils::GetRewardIcon(rewardType, REWARD_SIZE::SMALL));
    SetIcon(imgRewardAnim, GameUtils::GetRewardIcon(rewardType, REWARD_SIZE::SMALL));
    SetLabel(txtRewardQuantity, std::to_string(first.quantity));
    SetLabel(txtPriceGem, std::to_string(data.PriceGem));
    const std::string plus = "+" + std::to_string(first.quantity);
    switch (type) {
        case Kind::COIN:
        // Dollar rows are sold for gems, so they share the coin layout.
        case Kind::USD:
            ShowArt();
            SetLabel(txtRewardQuantityAnim, plus);
            ShowGemPrice();
            break;
        case Kind::GEM:
            ShowArt();
            ShowRealPrice();
            // The icon sits at 266 rather than 250 while the old quantity is shown.
            if (StorePurchaseGrant::Doubling(data)) {
                ShowDoubled(first.quantity);
                Anchor(imgPackIcon, {0, 266});
            } else {
                ShowSingle();
                Anchor(imgPackIcon, {0, 250});
            }
            break;
        // The braces give the sprite declared here its own scope; without them the jumps to later
        // cases would cross its initialization and not compile.
        case Kind::BOOST: {
            const engine::Sprite large = GameUtils::GetRewardIcon(rewardType, REWARD_SIZE::LARGE);
            SetIcon(imgPackIcon, large);
            SetIcon(imgLightMask, large);
            // Infinite hearts need their quantity formatted by type, so the plain number written
            // above is replaced in both labels. Other boosters hide objReward and shift the icon
            // instead.
            if (rewardType == REWARD_TYPE::INFINITY_HEART) {
                const std::string formatted = GameUtils::GetRewardQuantityFormat(rewardType, first.quantity);
                SetLabel(txtRewardQuantity, formatted);
                game::Show(objReward, true);
                SetLabel(txtRewardQuantityAnim, "+" + formatted);
            } else {
                game::Show(objReward, false);
                SetLabel(txtRewardQuantityAnim, plus);
                Move(imgPackIcon, -30);
            }
            ShowGemPrice();
            break;
        }
        case Kind::SSP_POINT:
            ShowArt();
            ShowRealPrice();
            Move(imgPackIcon, 30);
            break;
        case Kind::PACKCOIN:
            ShowArt();
            SetLabel(txtRewardQuantityAnim, plus);
            ShowRealPrice();
            game::Show(txtSale, true);
            Anchor(imgPackIcon, {0, 310});
            I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
            // Asked for coin packs as a whole, not per row, so the row's discount plays no part.
            // When doubling applies, the old quantity takes over from objSale.
            if (StorePurchaseGrant::CoinPackDoubling()) {
                ShowDoubled(first.quantity);
                if (engine::Text* old = txtPriceGemOld.Get()) old->SetColor(UIUtils::HexToColor("CEC2F1"));
                game::Show(objSale, false);
            } else {
                ShowSingle();
                game::Show(objSale, true);
            }
            break;
        // Keeps just the shared icons and labels set above.
        case Kind::PACK:
            break;
    }
    // Runs after the switch because the sprite is chosen there; sizing earlier would use the
    // previous sprite's dimensions.
    if (engine::Image* icon = imgPackIcon.Get()) icon->SetNativeSize();
}

void StoreSmallItemController::PlayAnimBuy() {
    engine::GameObject* tmpl = objAnimBuy.Get();
    engine::Image* icon = imgPackIcon.Get();
    if (!tmpl || !icon) return;
    // The template itself stays untouched, so the animation can be played again from a fresh copy.
    engine::GameObject* copy = engine::Instantiate(tmpl, icon->gameObject());
    copy->SetActive(true);
}

namespace {
const bool kRegistered = [] {
    RegisterStoreItemBase();
    engine::TypeRegistry::Register<StoreSmallItemController>("StoreSmallItemController")
        .Base<StoreItemBase>()
        .Field("imgPrice", &StoreSmallItemController::imgPrice)
        .Field("imgRewardAnim", &StoreSmallItemController::imgRewardAnim)
        .Field("txtPriceGem", &StoreSmallItemController::txtPriceGem)
        .Field("txtRewardQuantityAnim", &StoreSmallItemController::txtRewardQuantityAnim)
        .Field("txtSale", &StoreSmallItemController::txtSale)
        .Field("objPriceGem", &StoreSmallItemController::objPriceGem)
        .Field("objAnimBuy", &StoreSmallItemController::objAnimBuy)
        .Field("objSale", &StoreSmallItemController::objSale)
        .Field("objNoAds", &StoreSmallItemController::objNoAds)
        .Field("_sprite", &StoreSmallItemController::_sprite);
    return true;
}();
}  // namespace

}  // namespace game
