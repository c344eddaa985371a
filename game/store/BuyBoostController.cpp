/*
 * Sells one unit of a booster for gems. The opener calls SetUIAndData, which loads the table row
 * into data and reveals the Buy button; a click then either pays, adds the booster, reports it and
 * closes, or opens the small store when gems are short. The price shown, the price checked and the
 * price charged all come from data, so it must match boostType. UseInLevel passes the purchase on
 * to the level's own booster buttons.
 */
#include "game/store/BuyBoostController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/level/UIGameplay.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/IAPController.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/store/StoreSmallStores.h"

namespace game {

// The array is indexed by the enum's value, so its order must follow BOOST_TYPE: value 0 gives key
// 7, value 10 gives key 3, and value 11 or a negative one gives 0. Reordering the enum without
// this array would sell the wrong booster.
int BuyBoostController::TableKey(BOOST_TYPE type) {
    static constexpr int kKeys[] = {7, 6, 8, 10, 9, 12, 11, 1, 2, 4, 3};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 11 ? kKeys[i] : 0;
}

void BuyBoostController::Awake() {
    PopWindowsBase::Awake();
    // A popup that fails to claim the single instance slot stops here, with no further setup.
    if (!instance_.ClaimOrDestroy(this)) return;
    // Nothing is for sale until the opener names the booster.
    game::Show(btnBuy, false);
}

void BuyBoostController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void BuyBoostController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarGem(true, true, true);
}

void BuyBoostController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
    // Comes last, so the map's bar ends up hidden whatever the state update did.
    TopbarManager::HideTopbarMap();
}

void BuyBoostController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // These callbacks hold a bare pointer to the popup, so they must not outlive it;
    // RemoveButtonEvents drops them.
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
    if (engine::Button* store = btnStore.Get()) store->onClick.Connect([this] { OnClickBtnStore(); });
}

void BuyBoostController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear empties the button's whole click list, including listeners connected elsewhere.
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
    if (engine::Button* store = btnStore.Get()) store->onClick.Clear();
}

void BuyBoostController::SetUIAndData(BOOST_TYPE type) {
    // When the table has no such row, data keeps its previous contents.
    if (const BoostItemData* row = ConnectDB::dictBooster.Find(TableKey(type))) data = *row;
    I18nExtension::SetTextI18n(txtHeader.Get(), "Boost/" + data.I2_name);
    I18nExtension::SetTextI18n(txtContent.Get(), "Boost/" + data.I2_infor);
    game::Show(btnBuy, true);
    boostType = type;
    const size_t index = static_cast<size_t>(type);
    // A value outside the sprite list leaves the picture unchanged; a negative one turns into a
    // huge size_t and fails the same test.
    if (engine::Image* image = imgBoost.Get(); image && index < lstSprite.size())
        image->SetSprite(lstSprite[index]);
    SetLabel(txtGem, std::to_string(data.Price));
}

// Stricter than SetUIAndData, which shows Buy at any balance. Hiding the button here also removes
// the way into the small store.
void BuyBoostController::ReSetUI() { game::Show(btnBuy, GameUtils::CheckEnoughGem(data.Price)); }

void BuyBoostController::OnClickBtnBuy() {
    ClickSound();
    DataModel* model = DataManager::GetDataModel();
    // An ID of 0 stands for no loaded row, and nothing is sold from it.
    if (!model || data.ID == 0) return;
    int missing = 0;
    // The call also hands back the shortfall: a price of 120 against 80 gems leaves 40 for the
    // small store to cover.
    if (!GameUtils::CheckEnoughGem(data.Price, missing)) {
        if (UIController* ui = UIController::Instance())
            ui->InitUIStoreSmall([missing](PopWindowsBase* popup) {
                // The shortfall is captured by value, so the callback does not depend on this
                // function still running. The popup stays open behind the store, and nothing has
                // been charged.
                if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(missing);
            });
        ByteBrewTracking::Instance()->TrackIAPPopupShow("STORE_Small",
                                                        static_cast<int>(TYPE_POPUP::CLICK_OPEN), "BuyBoost");
        return;
    }
    const std::string name = DataCurrency::GetBoostName(boostType);
    const std::string detail = "BuyBoost_" + name;
    // Read before AddBoost, since the report needs the amounts on both sides of the change; a
    // stock of 2 is reported as 2 and 3.
    const int before = model->currency.GetBoost(boostType);
    model->currency.MinusGem(data.Price, "BuyBoost", detail, true);
    model->currency.AddBoost(boostType, "BuyBoostShop", detail, TYPE_ECONOMY::BOUGHTGEM, 1, true);
    const ByteBrewTracking::Params params{{"valueBefor", std::to_string(before)},
                                          {"valueAfter", std::to_string(model->currency.GetBoost(boostType))},
                                          {"valueChange", "1"},
                                          {"Location", location},
                                          {"BoostName", name}};
    ByteBrewTracking* tracking = ByteBrewTracking::Instance();
    tracking->TrackBoostChange("Boost" + name, "Buy Boost", TYPE_ECONOMY::BOUGHT, params);
    tracking->TrackEventEmergencyRush(data.Price);
    // Must follow AddBoost, so that the new unit is in stock when the level's button handler runs.
    UseInLevel();
    OnHide(true);
    TopbarManager::HideTopbarMap();
}

void BuyBoostController::UseInLevel() {
    UIGameplay* hud = UIGameplay::Instance();
    if (!hud) return;
    // Goes through the same handlers as a tap on the level's buttons. Other boosters just stay in
    // stock.
    switch (boostType) {
        case BOOST_TYPE::CleanMachine:
            hud->ClickBtnBoostCleanMachine();
            break;
        case BOOST_TYPE::RobotService:
            hud->ClickBtnBoostRobotService();
            break;
        case BOOST_TYPE::Freeze:
            hud->ClickBtnBoostFreeze();
            break;
        default:
            break;
    }
}

void BuyBoostController::OnClickBtnStore() {
    ClickSound();
    if (UIController* ui = UIController::Instance())
        ui->InitUIStore([](PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreController*>(popup)) {
                // The fields are set before OpenStoreGems so that the store opens with them in
                // place.
                store->locationShow = "Click_BuyBoost";
                store->scrolling = true;
                store->typeShow = TYPE_POPUP::CLICK_OPEN;
                store->OpenStoreGems();
            }
        });
    ByteBrewTracking::Instance()->TrackIAPPopupShow("STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                                    "Click_BuyBoost");
}

namespace {
const bool kRegistered = [] {
    // Runs before the registration below, which names PopWindowsBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<BuyBoostController>("BuyBoostController")
        .Base<PopWindowsBase>()
        .Field("imgBoost", &BuyBoostController::imgBoost)
        .Field("lstSprite", &BuyBoostController::lstSprite)
        .Field("txtGem", &BuyBoostController::txtGem)
        .Field("txtContent", &BuyBoostController::txtContent)
        .Field("txtHeader", &BuyBoostController::txtHeader)
        .Field("btnBuy", &BuyBoostController::btnBuy)
        .Field("btnStore", &BuyBoostController::btnStore);
    return true;
}();
}  // namespace

}  // namespace game
