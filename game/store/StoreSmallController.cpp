/*
 * Fills the gem shortage popup and leads on to the full store. SetData is the entry: it takes the
 * missing gem count, asks PackRows which rows of the gem table to offer, builds a cell for each
 * and starts the staggered entrance. Awake and Start prepare the instance, the topbar and the
 * button beforehand or independently of that count. ShowShopFull hides this popup and has the UI
 * controller open the larger store, which is set up in a callback.
 */
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nExtension.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/AnimItemStore.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/store/StoreSmallItemController.h"
#include "game/store/StoreSmallStores.h"
#include "game/store/TableStore.h"

namespace game {

// With packs of 80, 500 and 1200 gems and 300 missing, k is 1: a player who never paid gets {0,
// 1}, a paying one {1, 2}. With 1000 missing, k is 2 and the results are {0, 2} and {2}.
std::vector<size_t> StoreSmallController::PackRows(const std::vector<StoreItemData>& gems, int missing,
                                                   bool paidBefore) {
    if (gems.empty()) return {};
    size_t k = 0;
    // Stops at the first covering row in table order, so it is the smallest covering pack when the
    // table ascends. Rows without a reward are passed over, and k stays 0 when nothing covers the
    // shortage.
    for (size_t i = 0; i < gems.size(); ++i)
        if (!gems[i].ListReward.empty() && gems[i].ListReward[0] >= missing) {
            k = i;
            break;
        }
    // The k >= 1 test keeps row 0 from being offered twice; when row 0 already covers, a
    // first-time payer falls through to the next pair.
    if (k >= 1 && !paidBefore) return {0, k};
    if (k + 1 < gems.size()) return {k, k + 1};
    return {k};
}

void StoreSmallController::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
    if (const GameConfigManager* config = GameConfigManager::Instance()) data = config->tableStore.Gem;
}

void StoreSmallController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarGem(true, true, true);
    if (engine::Button* more = btnMore.Get()) {
        // Cleared first so that one click runs this handler alone.
        more->onClick.Clear();
        more->onClick.Connect([this] { ShowShopFull(); });
    }
}

void StoreSmallController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    // An instance that does not hold the claim leaves the topbar as it is.
    if (!instance_.Holds(this)) return;
    TopbarManager::ShowTopbarFull(false, false, true);
}

void StoreSmallController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void StoreSmallController::SetData(int gem) {
    Gem = gem;
    I18nExtension::SetTextI18n(txtContent.Get(), gem > 1 ? "IAP/Gem_short2" : "IAP/Gem_short1",
                               {{"0", std::to_string(gem)}});
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    // Without a configuration the list is empty, so PackRows returns nothing and just the buttons
    // are animated.
    const std::vector<StoreItemData> gems = config ? config->tableStore.Gem : std::vector<StoreItemData>{};
    // A missing data model counts as never having paid.
    const bool paid = model && model->currency.TotalBuyIAP() > 0;
    for (size_t row : PackRows(gems, gem, paid)) {
        engine::GameObject* cell =
            engine::Templates::Instantiate(prefabSmallItem, groupItem ? groupItem.Get() : gameObject());
        if (!cell) continue;
        cell->SetActive(true);
        lstObj.emplace_back(cell);
        if (auto* small = cell->GetComponent<StoreSmallItemController>())
            small->Init(gems[row], StoreItemBase::STORE_ITEM_TYPE::GEM);
        UIUtils::Reset(cell->transform());
    }
    // The buttons join after the cells, since the position in lstObj sets the start of the
    // animation.
    if (engine::Button* more = btnMore.Get()) lstObj.emplace_back(more->gameObject());
    if (engine::Button* close = btnClose.Get()) lstObj.emplace_back(close->gameObject());
    // The first argument grows by 0.05 per entry: two cells get 0.05 and 0.10, then the two
    // buttons 0.15 and 0.20. An object without the animation component still uses up its step.
    for (size_t i = 0; i < lstObj.size(); ++i)
        if (AnimItemStore* anim = AnimItemStore::On(lstObj[i].Get()))
            anim->Animation(0.05f + 0.05f * static_cast<float>(i), 0.1f, 0.4f, 1.025f, 1);
}

void StoreSmallController::ShowShopFull() {
    OnHide(true);
    ClickSound();
    // The callback captures nothing, so it does not depend on this popup, which is already being
    // hidden.
    if (UIController* ui = UIController::Instance())
        ui->InitUIStore([](PopWindowsBase* popup) {
            auto* store = dynamic_cast<StoreController*>(popup);
            if (!store) return;
            store->locationShow = "Click_ShopMoreGem";
            store->typeShow = TYPE_POPUP::CLICK_OPEN;
            store->UpdateUIFull(true);
            store->SetUITabs(1);
            store->isShowFull = true;
        });
    // Tracked outside the callback, so the click is reported even when no UI controller exists.
    ByteBrewTracking::Instance()->TrackIAPPopupShow("STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                                    "Click_ShopMoreGem");
    MyFirebaseTracking::CustomEventTracking("ClickGotoShop_SmallGem", {});
}

namespace {
const bool kRegistered = [] {
    // The popup base types are registered first because the registration below names
    // PopWindowsBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<StoreSmallController>("StoreSmallController")
        .Base<PopWindowsBase>()
        .Field("prefabSmallItem", &StoreSmallController::prefabSmallItem)
        .Field("groupItem", &StoreSmallController::groupItem)
        .Field("btnMore", &StoreSmallController::btnMore)
        .Field("txtContent", &StoreSmallController::txtContent);
    return true;
}();
}  // namespace

}  // namespace game
