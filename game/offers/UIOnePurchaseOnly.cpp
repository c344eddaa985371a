/*
 * Offers players without a purchase a popup showing the first-purchase rewards and sends them to
 * the gem store. CanShowPopup is the gate and spends the stored flag when it says yes, Start fills
 * the popup from the game config, and ClickGO hands the pending callback to the store before
 * closing. Button handlers are attached and removed in a matching pair of overrides.
 */
#include "game/offers/UIOnePurchaseOnly.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/offers/OfferKeys.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/StoreController.h"
#include "game/upgrade/GameData.h"

namespace game {

// As used here, true means the popup has already been allowed: CanShowPopup sets the flag when it
// agrees and refuses while it is set.
bool UIOnePurchaseOnly::isFirstSessionOfDay() { return DataUtils::GetInt("FirstSessionOfDay", 0) != 0; }

void UIOnePurchaseOnly::isFirstSessionOfDay(bool value) {
    DataUtils::SetInt("FirstSessionOfDay", value ? 1 : 0);
}

// Call this only when the popup will be opened, because a true answer sets the flag and the next
// call is refused. The null tests stand first so that the later conditions can use `config` and
// `model`.
bool UIOnePurchaseOnly::CanShowPopup() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    if (!config || !model || config->tableGameConfig.ControlOnePurchaseOnly != 1 ||
        model->currency.TotalBuyIAP() > 0 || OfferKeys::Get("No_ads") == 1 ||
        GameData::OnGetLevel() < config->tableLevelUnlockFeature.LevelUnlockOnePurchaseOnly ||
        isFirstSessionOfDay())
        return false;
    isFirstSessionOfDay(true);
    return true;
}

void UIOnePurchaseOnly::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void UIOnePurchaseOnly::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCustom(true, true, false, false, false, true, true, true, false, false, false);
    MapButtonController::HideNaviOverMap();
    LoadImgHeader();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the icons and amounts keep what the scene gave them, and the show event is
    // still reported.
    if (config) {
        const std::vector<int>& ids = config->tableGameConfig.rewardsFirstPurchaseID;
        const std::vector<int>& amounts = config->tableGameConfig.rewardsFirstPurchaseReward;
        const engine::Handle<engine::Image>* icons[] = {&icon1, &icon2, &icon3};
        const engine::Handle<engine::Text>* nums[] = {&num1, &num2, &num3};
        // Item 0 is not drawn.
        for (size_t i = 1; i <= 3; ++i) {
            // Item i goes to slot i - 1, so item 1 fills icon1 and num1. The two lists are
            // bounds-checked separately: with 3 ids and 4 amounts, the last slot gets its amount
            // but keeps its scene icon.
            if (i < ids.size())
                if (engine::Image* icon = icons[i - 1]->Get()) {
                    icon->SetSprite(
                        GameUtils::GetRewardIcon(static_cast<REWARD_TYPE>(ids[i]), REWARD_SIZE::SMALL));
                    icon->SetNativeSize();
                }
            if (i < amounts.size())
                if (engine::Text* num = nums[i - 1]->Get()) num->SetText("x" + std::to_string(amounts[i]));
        }
    }
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackEventOnePurchaseOnly(nullptr, "NumShow", "", "");
}

void UIOnePurchaseOnly::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void UIOnePurchaseOnly::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // The handler captures a bare `this`, so it must be cleared before the popup is destroyed.
    if (engine::Button* go = btnGo.Get()) go->onClick.Connect([this] { ClickGO(); });
}

void UIOnePurchaseOnly::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear drops every handler on the button, not just the one connected above.
    if (engine::Button* go = btnGo.Get()) go->onClick.Clear();
}

void UIOnePurchaseOnly::ClickGO() {
    // The chain's next step moves to the store, which runs it when it closes.
    std::function<void()> next = std::move(onHideCallBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Otherwise
    // the OnHide below could still find a callback that now belongs to the store.
    onHideCallBack = nullptr;
    if (UIController* ui = UIController::Instance())
        ui->InitUIStore(
            [](PopWindowsBase* popup) {
                // The cast gives null for any other popup type, which then opens without these
                // settings.
                if (auto* store = dynamic_cast<StoreController*>(popup)) {
                    store->locationShow = "Click_ShopGem";
                    store->typeShow = TYPE_POPUP::AUTO_SHOW;
                    store->OpenStoreGems();
                }
            },
            {}, nullptr, std::move(next));
    OnHide(false);
}

namespace {
// Registers the popup at static initialisation, calling RegisterPopupTypes first so that
// PopWindowsBase does not depend on the order in which source files are initialised.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using C = UIOnePurchaseOnly;
    engine::TypeRegistry::Register<C>("UIOnePurchaseOnly")
        .Base<PopWindowsBase>()
        .Field("btnGo", &C::btnGo)
        .Field("txtHeader", &C::txtHeader)
        .Field("num1", &C::num1)
        .Field("num2", &C::num2)
        .Field("num3", &C::num3)
        .Field("imgHeader", &C::imgHeader)
        .Field("lstText", &C::lstText)
        .Field("icon1", &C::icon1)
        .Field("icon2", &C::icon2)
        .Field("icon3", &C::icon3);
    return true;
}();
}  // namespace

}  // namespace game
