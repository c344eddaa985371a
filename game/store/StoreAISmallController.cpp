/*
 * Runs the small store that opens when the player cannot afford something. OutOfGem keeps the
 * shortfall, the price and the action to repeat, hands them to the conversion panel, and lists the
 * coin packs, with an ad panel in place of the last one for some players. The kept values are
 * needed again by ResetUI, which answers each ResetUIConvert event by lowering the shortfall and
 * refreshing the panel. On destruction the top bar is switched back to full if the upgrade screen
 * is active.
 */
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/store/AdsFreeManager.h"
#include "game/store/CoinConvert.h"
#include "game/store/StoreItemBase.h"
#include "game/store/StoreSmallItemController.h"
#include "game/store/StoreSmallStores.h"
#include "game/store/TableStore.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/WatchToUpgrade.h"

namespace game {

void StoreAISmallController::OnEnable() {
    PopWindowsBase::OnEnable();
    instance_.Take(this);
    auto& bus = EventDispatcher::Instance();
    const auto handler = EventDispatcher::Handler(this, &StoreAISmallController::ResetUI);
    // Removing first keeps a single registration when the popup is enabled again, because the
    // listener is otherwise dropped only in OnDestroy.
    bus.RemoveListener(EventName::ResetUIConvert, handler);
    bus.AddListener(EventName::ResetUIConvert, handler, 0);
}

void StoreAISmallController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCoinGem(true, true, true);
}

void StoreAISmallController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    EventDispatcher::Instance().RemoveListener(
        EventName::ResetUIConvert, EventDispatcher::Handler(this, &StoreAISmallController::ResetUI));
    UIController* ui = UIController::Instance();
    // Either the UI controller or the upgrade screen may be absent while things are being torn
    // down; the top bar is then left alone.
    UpgradeController* upgrade = ui ? ui->upgradeController.Get() : nullptr;
    if (upgrade && upgrade->gameObject()->activeInHierarchy())
        TopbarManager::ShowTopbarFull(false, false, true);
}

void StoreAISmallController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

// Adds cells without clearing earlier ones, so a second call on the same popup would list the
// packs twice.
void StoreAISmallController::OutOfGem(int gem, int price, int insufficientCurrency,
                                      std::function<void()> action) {
    _Gem = gem;
    _insufficientCurrency = insufficientCurrency;
    actionRepeat = std::move(action);
    currentPrice = price;
    if (CoinConvert* convert = coinConvert.Get()) {
        convert->gameObject()->SetActive(true);
        // Passes actionRepeat, not action, which has been moved from above.
        convert->SetUI(insufficientCurrency, actionRepeat, currentPrice);
    }
    game::Show(txtContent, false);
    game::Show(imgNoGem, false);
    game::Show(objMore, false);
    I18nExtension::SetTextI18n(txtHeader.Get(), "IAP/Insufficient");

    const GameConfigManager* config = GameConfigManager::Instance();
    const std::vector<StoreItemData> packs =
        config ? config->tableStore.PackCoin : std::vector<StoreItemData>{};
    // Signed on purpose to suit the subtraction below: with no packs and the ad panel shown it
    // becomes -1 and the loop simply does not run.
    int n = static_cast<int>(packs.size());
    DataModel* model = DataManager::GetDataModel();
    const int adsWatched = model ? model->common.GetInt(AdsFreeManager::kUpgradeAdsCoinCount, 0) : 0;
    // The limit is exclusive: once adsWatched equals limitAdsCoin the panel stays hidden and all
    // packs are listed. Without a data model the count is taken as 0.
    const bool adPanel =
        GameSetting::_typeUser == TYPE_USER::IAA && adsWatched < AdsFreeManager::limitAdsCoin;
    game::Show(_watchads, adPanel);
    if (adPanel) {
        if (WatchToUpgrade* panel = _watchads.Get()) panel->SetUI();
        // With six packs this leaves five cells and the ad panel; the sixth pack is not offered.
        n -= 1;
    }
    for (int i = 0; i < n; ++i) {
        engine::GameObject* cell =
            engine::Templates::Instantiate(prefabSmallItem, groupGem ? groupGem.Get() : gameObject());
        if (!cell) continue;
        cell->SetActive(true);
        listSmallItem.emplace_back(cell);
        if (auto* small = cell->GetComponent<StoreSmallItemController>())
            small->Init(packs[static_cast<size_t>(i)], StoreItemBase::STORE_ITEM_TYPE::PACKCOIN);
        UIUtils::Reset(cell->transform());
    }
    // The ad panel stands in the last pack's place.
    if (WatchToUpgrade* panel = _watchads.Get()) panel->gameObject()->SetAsLastSibling();
    game::Show(objHeader1, false);
    game::Show(objHeader2, true);
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) grid->padding.bottom = 150;
    if (engine::GameObject* panel = root.Get())
        engine::RectTransform::Of(panel)->SetAnchoredPosition({0, 50});
}

void StoreAISmallController::ResetUI(EventName, std::any payload) {
    // The pointer form of any_cast yields null instead of throwing when the payload is empty or
    // not exactly an int, so such events are ignored.
    const int* granted = std::any_cast<int>(&payload);
    if (!granted) return;
    // A shortfall of 50 and a grant of 20 leave 30. The result is not clamped: a grant of 80 would
    // pass -30 to the panel.
    _insufficientCurrency -= *granted;
    if (CoinConvert* convert = coinConvert.Get())
        convert->SetUI(_insufficientCurrency, actionRepeat, currentPrice);
}

namespace {
// Only references to scene objects are registered; the shortfall, price and action come from
// OutOfGem at run time.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<StoreAISmallController>("StoreAISmallController")
        .Base<PopWindowsBase>()
        .Field("groupGem", &StoreAISmallController::groupGem)
        .Field("prefabSmallItem", &StoreAISmallController::prefabSmallItem)
        .Field("imgNoGem", &StoreAISmallController::imgNoGem)
        .Field("objMore", &StoreAISmallController::objMore)
        .Field("objHeader1", &StoreAISmallController::objHeader1)
        .Field("objHeader2", &StoreAISmallController::objHeader2)
        .Field("_watchads", &StoreAISmallController::_watchads)
        .Field("txtContent", &StoreAISmallController::txtContent)
        .Field("txtHeader", &StoreAISmallController::txtHeader)
        .Field("coinConvert", &StoreAISmallController::coinConvert)
        .Field("gridLayout", &StoreAISmallController::gridLayout);
    return true;
}();
}  // namespace

}  // namespace game
